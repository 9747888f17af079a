/*
 * Builds the hero sprite and restores its plain image. initWithLook() only stores the look's
 * texture and clears the three flags; reset() is what puts that texture on the sprite.
 */
#include "play/PlayerSprite.h"

#include "config/ConfigRows.h"
#include "engine/render/TextureCache.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"

PlayerSprite* PlayerSprite::create() {
    return createWithLook(Singleton<GamePlayer>::getInstance()->getLevel());
}

PlayerSprite* PlayerSprite::createWithLook(int lookId) {
    auto* p = new PlayerSprite();
    if (!p->initWithLook(lookId)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool PlayerSprite::initWithLook(int lookId) {
    std::string icon = cfg::lookRow(lookId).iconPath;
    if (!icon.empty()) m_default = eng::TextureCache::getInstance().addImage(icon);
    m_hidden = m_dead = m_blinking = false;
    return Sprite::init();
}

void PlayerSprite::reset() {
    // Without a stored image, or with it already showing, running actions are left alone; only a
    // changed image stops them.
    if (m_default && getTexture() != m_default.get()) {
        stopAllActions();
        initWithTexture(m_default.get());
    }
    if (m_hidden) setOpacity(kHiddenOpacity);
}

void PlayerSprite::appear() {
    setOpacity(255);
    m_hidden = false;
}
