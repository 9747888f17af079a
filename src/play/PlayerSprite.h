// The hero: a sprite that remembers its plain image (the look of the player's level), and the
// hidden, dead and blinking flags the play loop reads.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"

class PlayerSprite : public eng::Sprite {
public:
    // The hero of the player's current level.
    static PlayerSprite* create();
    // The hero of a given look (tests and tools).
    static PlayerSprite* createWithLook(int lookId);
    bool initWithLook(int lookId);

    // Back to the plain image when an animation changed it; a hidden hero stays see-through.
    void reset();
    // Fully visible again.
    void appear();
    void onBlinkBegin() { m_blinking = true; }
    void onBlinkEnd() { m_blinking = false; }

    bool isHidden() const { return m_hidden; }
    void setHidden(bool h) { m_hidden = h; }
    bool isDead() const { return m_dead; }
    void setDead(bool d) { m_dead = d; }
    bool isBlinking() const { return m_blinking; }
    void setBlinking(bool b) { m_blinking = b; }
    eng::Texture2D* getDefaultTexture() const { return m_default.get(); }

    // Opacity of a hidden hero.
    static constexpr uint8_t kHiddenOpacity = 100;

private:
    eng::RefPtr<eng::Texture2D> m_default;
    bool m_hidden = false, m_dead = false, m_blinking = false;
};
