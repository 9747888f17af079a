/*
 * Makes picture nodes and blank spacers, both handed out as autoreleased objects.
 */
#include "ui/Image.h"

#include "engine/render/Sprite.h"

namespace ui {

Image* Image::create(const char* image) {
    return eng::createAutoreleased<Image>(image);
}

bool Image::init(const char* image) {
    // A null or empty path fails here without reaching Sprite::create, before a child is added.
    m_sprite = image && *image ? eng::Sprite::create(image) : nullptr;
    if (!m_sprite) return false;
    m_sprite->setAnchorPoint(eng::Vec2(0, 0));
    m_sprite->setPosition(0, 0);
    addChild(m_sprite);
    setContentSize(m_sprite->getContentSize());
    return true;
}

Space* Space::create(const eng::Size& size) {
    return eng::createAutoreleased<Space>(size);
}

bool Space::initWithSize(const eng::Size& size) {
    setContentSize(size);
    return true;
}

}  // namespace ui
