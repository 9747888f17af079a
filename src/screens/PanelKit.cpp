/*
 * Factories for the parts panels are built from, plus the share through which a panel tells the
 * main scene that it is open. The factories differ in how they meet a missing picture: image still
 * yields a node so that layout can go on, while button yields null and leaves the check to its
 * caller. PassManageView reads the same modal count when the back key is pressed.
 */
#include "screens/PanelKit.h"

#include "app/MainScene.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace panelKit {

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

eng::Node* image(const std::string& path) {
    if (eng::Sprite* s = eng::Sprite::create(path)) return s;
    eng::logLine("panel image missing: %s", path.c_str());
    return eng::Node::create();
}

ui::Button* button(const std::string& normal, const std::string& pressed, int touchPriority) {
    eng::Sprite* n = eng::Sprite::create(normal);
    if (!n) {
        eng::logLine("panel button image missing: %s", normal.c_str());
        return nullptr;
    }
    // A pressed picture that fails to load is passed on as null, just as when none was asked for;
    // only the normal one is required.
    eng::Sprite* p = pressed.empty() ? nullptr : eng::Sprite::create(pressed);
    ui::Button* b = ui::Button::create(n, p, nullptr);
    if (!b) return nullptr;
    b->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    b->setTouchPriority(touchPriority);
    return b;
}

eng::LabelTTF* plainLabel(const std::string& text, float size, const eng::Color3B& color,
                          const eng::Size& box, eng::TextAlign align) {
    // Both sides must be above zero for the box and the alignment to count; a box of 346 x 0 gives
    // an unboxed label.
    eng::LabelTTF* l = box.width > 0 && box.height > 0
                           ? eng::LabelTTF::create(text, systemUtil::getFontName(), size, box, align)
                           : eng::LabelTTF::create(text, systemUtil::getFontName(), size);
    if (l) l->setColor(color);
    return l;
}

ui::ShadowLabel* shadowLabel(const std::string& text, float size, const eng::Color3B& color,
                             const eng::Color3B& shadowColor, float shadowSize, float shadowOpacity,
                             int direction) {
    return ui::ShadowLabel::create(text.c_str(), systemUtil::getFontName().c_str(), size, color, shadowColor,
                                   shadowSize, shadowOpacity, direction);
}

bool contains(const eng::Node* node, const eng::Vec2& worldPoint) {
    if (!node) return false;
    const eng::Node* parent = node->getParent();
    // boundingBox is in the parent's space, so the point is taken there first; without a parent it
    // is compared as it stands.
    eng::Vec2 p = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return node->boundingBox().containsPoint(p);
}

void ModalShare::enter() {
    // Without a main scene m_counted stays false, so the matching leave does nothing either.
    if (m_counted || !MainScene::s_theScene) return;
    ++MainScene::s_theScene->m_modalPanelCount;
    m_counted = true;
}

void ModalShare::leave() {
    if (!m_counted) return;
    m_counted = false;
    // The scene may be gone by now or its count already 0; the share is given up either way, and
    // the count is not taken below zero.
    if (MainScene::s_theScene && MainScene::s_theScene->m_modalPanelCount > 0)
        --MainScene::s_theScene->m_modalPanelCount;
}

}  // namespace panelKit
