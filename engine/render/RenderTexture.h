// An off-screen texture of W x H points that nodes are drawn into between begin() and end(),
// at once (not during the frame's scene draw). It starts fully transparent. Its sprite shows the
// result upright as it is: no flip is needed. As a node it draws that sprite, anchored at its
// centre. Creation fails (null, with a log line saying why) when the size is empty, there is no
// renderer or the renderer cannot make the target.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

struct SDL_Texture;

namespace eng {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    static RenderTexture* create(float width, float height);
    bool init(float width, float height);

    // Drawing goes into the texture until end(); calls do not nest on one texture.
    bool begin();
    bool beginWithClear(Color4B c);
    // Draws a node (and its children) at its own position in the texture's space, y up.
    void drawNode(Node* node);
    void clear(Color4B c);
    void end();
    bool isDrawing() const { return m_drawing; }

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }

private:
    void straightenAlpha();

    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    int m_pixelsWide = 0, m_pixelsHigh = 0;
    bool m_drawing = false;
    bool m_drawnInto = false;  // only a clear since begin(): nothing to straighten
};

}  // namespace eng
