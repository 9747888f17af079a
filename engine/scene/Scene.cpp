/*
 * Gives scenes and layers the window size and a centred pivot, and lets a colour layer paint one
 * rectangle of its own size. The create functions hand out autoreleased objects, so a caller that
 * wants to keep one must retain it or add it to a parent.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(Color4B color) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(Color4B color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // The qualified call matters: the virtual init would come back here through initWithColor
    // without end. It sets the window size, which the given size then replaces.
    Layer::init();
    m_color = Color3B(color.r, color.g, color.b);
    m_opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& r, const Affine& nodeToWorld) {
    r.drawSolidRect(nodeToWorld, Rect(0, 0, m_contentSize.width, m_contentSize.height),
                    Color4B(m_color.r, m_color.g, m_color.b, m_opacity));
}

}  // namespace eng
