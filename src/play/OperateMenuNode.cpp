/*
 * Lays out four direction buttons as a cross, tells which one a point hits and swaps their images,
 * with a guided mode for level 1. The tag, image and button lists share one order, so indexOf
 * turns a tag into the index used for all of them. In level 1 init registers a guide card for
 * touches; when the card reports its arrival, showRightDirectionBtn takes that registration back
 * and adds the finger. From init until onGuideSuccess, getTouchResult lets only the right button
 * through.
 */
#include "play/OperateMenuNode.h"

#include "engine/action/Composite.h"
#include "engine/action/Scale.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "play/PassViewHooks.h"

namespace {

const char* const kImages[4] = {"ui/go_up.png", "ui/go_down.png", "ui/go_left.png", "ui/go_right.png"};
const char* const kPressed[4] = {"ui/go_up_pressed.png", "ui/go_down_pressed.png", "ui/go_left_pressed.png",
                                 "ui/go_right_pressed.png"};
const int kTags[4] = {OperateMenuNode::kUp, OperateMenuNode::kDown, OperateMenuNode::kLeft,
                      OperateMenuNode::kRight};

// A button even without its image, so the cross keeps its layout and its hit boxes.
eng::Sprite* buttonSprite(const char* file) {
    eng::Sprite* s = eng::Sprite::create(file);
    if (!s) {
        s = eng::Sprite::create();
        s->setContentSize(eng::Size(96, 96));
    }
    return s;
}

}  // namespace

OperateMenuNode* OperateMenuNode::create() {
    return createForPass(Singleton<GamePassManager>::getInstance()->getCurrentPassId());
}

OperateMenuNode* OperateMenuNode::createForPass(int passId) {
    return eng::createAutoreleased<OperateMenuNode>(passId);
}

OperateMenuNode::~OperateMenuNode() {
    // The panel is a child and this body runs before the base class destructor, so m_guide can
    // still be used here. The flag is cleared wherever the delegate is removed earlier, which
    // prevents a second removal.
    if (m_guideRegistered)
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_guide->getTouchDelegate());
}

bool OperateMenuNode::init(int passId) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(eng::Size(win.width, kHeight));

    eng::Sprite* up = buttonSprite(kImages[0]);
    eng::Size us = up->getContentSize();
    // With the 96-point placeholders the up button centres at y = 320 - 19.2 + 10 = 310.8, down at
    // 214.8, and left and right at 262.8, level with the seam between those two.
    up->setPosition(win.width / 2, kHeight - 0.2f * us.height + 10);
    eng::Sprite* down = buttonSprite(kImages[1]);
    eng::Size ds = down->getContentSize();
    down->setPosition(up->getPositionX(), up->getPositionY() - us.height / 2 - ds.height / 2);
    eng::Sprite* left = buttonSprite(kImages[2]);
    eng::Size ls = left->getContentSize();
    left->setPosition(down->getPosition() + eng::Vec2(-(ds.width / 2 + ls.width / 2), ds.height / 2));
    eng::Sprite* right = buttonSprite(kImages[3]);
    eng::Size rs = right->getContentSize();
    right->setPosition(down->getPosition() + eng::Vec2(ds.width / 2 + rs.width / 2, ds.height / 2));
    eng::Sprite* all[4] = {up, down, left, right};
    for (int i = 0; i < 4; ++i) {
        addChild(all[i], 0, kTags[i]);
        m_buttons.push_back(all[i]);
    }

    // Must come after the buttons are stored, because showRightDirectionBtn may run at once and
    // looks up the right one.
    if (passId == 1) {
        m_guiding = true;
        PassViewHooks& hooks = PassViewHooks::get();
        m_guide = hooks.createGuidePanel ? hooks.createGuidePanel(-20) : nullptr;
        if (m_guide) {
            eng::Node* panel = m_guide->getNode();
            // For a panel as tall as the window, this anchor puts its middle 160 above the
            // controls, at y = 480, whatever the window height.
            panel->setAnchorPoint(eng::Vec2(0, (win.height / 2 - 160) / win.height));
            panel->setPosition(0, kHeight);
            m_guide->setArrivalCallback([this] { showRightDirectionBtn(); });
            eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
                m_guide->getTouchDelegate(), -20, true);
            m_guideRegistered = true;
            addChild(panel, 1);
        } else {
            // Without the card the guide starts at its second step at once.
            showRightDirectionBtn();
        }
    }
    return true;
}

int OperateMenuNode::indexOf(int tag) {
    for (int i = 0; i < 4; ++i)
        if (kTags[i] == tag) return i;
    return -1;
}

eng::Sprite* OperateMenuNode::getButton(int tag) const {
    int i = indexOf(tag);
    return i < 0 ? nullptr : m_buttons[static_cast<size_t>(i)];
}

int OperateMenuNode::getTouchResult(const eng::Vec2& point) {
    int result = 0;
    for (eng::Sprite* b : m_buttons) {
        // The boxes are in this node's space and the point is not converted, so the node's lower
        // left corner has to stay at the screen origin, where PassView::buildInterface puts it.
        if (b->boundingBox().containsPoint(point)) {
            result = b->getTag();
            break;
        }
    }
    // While guiding, a touch on another button or on none brings the finger back and counts as a
    // miss.
    if (!m_guiding) return result;
    if (result == kRight) {
        setFingerVisible(false);
        return kRight;
    }
    setFingerVisible(true);
    return 0;
}

void OperateMenuNode::setFingerVisible(bool visible) {
    if (eng::Node* finger = getChildByTag(kFingerTag)) finger->setVisible(visible);
}

void OperateMenuNode::onBtnStateChange(int tag, bool pressed) {
    int i = indexOf(tag);
    if (i < 0 || m_shown[i] == (pressed ? 1 : 0)) return;
    m_shown[i] = pressed ? 1 : 0;
    eng::Texture2D* tex = eng::TextureCache::getInstance().addImage(pressed ? kPressed[i] : kImages[i]);
    if (tex) m_buttons[static_cast<size_t>(i)]->setTexture(tex);
}

bool OperateMenuNode::isShownPressed(int tag) const {
    int i = indexOf(tag);
    return i >= 0 && m_shown[i] == 1;
}

void OperateMenuNode::showRightDirectionBtn() {
    eng::Sprite* right = getButton(kRight);
    // The guide panel sits at z 1, so z 2 lifts the button, and the finger added below, above it.
    reorderChild(right, 2);
    if (m_guideRegistered) {
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_guide->getTouchDelegate());
        m_guideRegistered = false;
    }
    eng::Sprite* finger = eng::Sprite::create("ui/finger.png");
    if (!finger) return;
    finger->setAnchorPoint(eng::Vec2(0.2f, 0.8f));
    finger->setPosition(right->getPosition());
    addChild(finger, 2, kFingerTag);
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.6f), eng::ScaleTo::create(0.5f, 1.0f))));
}

void OperateMenuNode::onGuideSuccess() {
    m_guiding = false;
    // The delegate is taken off while m_guide is still set. Afterwards both flag and pointer are
    // clear, so the destructor has nothing left to remove.
    if (m_guideRegistered) {
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_guide->getTouchDelegate());
        m_guideRegistered = false;
    }
    if (m_guide) m_guide->onClose();
    m_guide = nullptr;
    removeChildByTag(kFingerTag);
}
