/*
 * Lays out a modal box, puts it on screen and turns a touch or the Back key into one answer. The
 * backdrop and a container are children of the dialog; picture, lines, buttons and content are
 * children of the container, so they move together. showModal stores the three callbacks and adds
 * the dialog to a parent, and from onEnter to onExit it receives touches and keys. Touches and
 * Back go through answerWith, which sets the close callback and starts closing, while countDownEnd
 * skips that path and removes the dialog directly.
 */
#include "ui/Dialog.h"

#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "ui/WidthResolution.h"

using eng::Vec2;

std::function<void(eng::Node*, int)> Dialog::s_addUIWidget;

namespace {

const char* const kDefaultBackground = "ui/dialog_back.png";

// The point must be in the space of the button's parent, the container, because that is where its
// bounding box lies. A missing button is never hit.
bool hits(eng::Node* button, const Vec2& p) {
    return button && button->boundingBox().containsPoint(p);
}

}  // namespace

Dialog* Dialog::dialogWithNode(eng::Node* content, int buttonMode, ImageButton* first, ImageButton* second,
                               const char* background, int compact) {
    auto* d = new Dialog();
    if (!d->initWithNode(content, buttonMode, first, second, background, compact)) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

Dialog* Dialog::dialogWithMessage(const char* text, int buttonMode, ImageButton* first, ImageButton* second,
                                  const char* background, int darkText, int compact) {
    static const float s_fontSize =
        14.0f * kWidthResolution / eng::Director::getInstance()->getContentScaleFactor();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // The text is given 0.6 of the window's width, 576 in a window 960 wide.
    eng::LabelTTF* label = eng::LabelTTF::create(text ? text : "", systemUtil::getFontName(), s_fontSize,
                                                 eng::Size(0.6f * win.width, 0), eng::TextAlign::Center);
    if (!label) return nullptr;
    label->setColor(darkText == 0 ? eng::Color3B::white() : eng::Color3B::black());
    return dialogWithNode(label, buttonMode, first, second, background, compact);
}

bool Dialog::initWithNode(eng::Node* content, int buttonMode, ImageButton* first, ImageButton* second,
                          const char* background, int compact) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    m_buttonMode = buttonMode;
    // Default pictures are made only for the buttons the mode needs: both in mode 1, otherwise
    // just the first.
    if (buttonMode == 1) {
        if (!first) first = ImageButton::btnWithImage("ui/button.png", kButtonPriority);
        if (!second) second = ImageButton::btnWithImage("ui/button.png", kButtonPriority);
    } else if (!first) {
        first = ImageButton::btnWithImage("ui/ok_btn.png", kButtonPriority);
    }

    setContentSize(win);
    if (eng::Sprite* mask = eng::Sprite::create("ui/gray_back.png")) {
        eng::Size s = mask->getContentSize();
        mask->setPosition(win.width / 2, win.height / 2);
        // Stretches the backdrop over the window, each axis by its own factor: a 480 by 320
        // picture in a 960 by 640 window is scaled by 2 and 2. The size check avoids a division by
        // zero.
        if (s.width > 0 && s.height > 0) mask->setScale(win.width / s.width, win.height / s.height);
        addChild(mask);
        setMask(mask);
    }

    // The container takes the background's size; without a picture it is empty but still works.
    eng::Node* container = eng::Node::create();
    eng::Sprite* back = eng::Sprite::create(background ? background : kDefaultBackground);
    eng::Size size = back ? back->getContentSize() : eng::Size();
    container->setContentSize(size);
    const float w = size.width, h = size.height;
    if (back) {
        back->setAnchorPoint(Vec2(0.5f, 0));
        back->setPosition(w / 2, 0);
        container->addChild(back);
    }
    if (!compact) {
        const struct {
            float x;
            int tag;
        } lines[] = {{90, kTopLineLeftTag}, {w - 90, kTopLineRightTag}};
        for (auto line : lines) {
            eng::Sprite* s = eng::Sprite::create("ui/line_top.png");
            if (!s) continue;
            s->setAnchorPoint(Vec2(0.5f, 0));
            s->setPosition(line.x, h - 40);
            container->addChild(s, 0, line.tag);
        }
    }

    m_firstButton = first;
    m_secondButton = second;
    if (first) {
        if (buttonMode == 1) {
            // Anchored at its right edge, while the second button is anchored at its left, so the
            // gap stays 48 whatever their widths. With w 600 the edges are at 276 and 324.
            first->setAnchorPoint(Vec2(1, 0));
            first->setPosition(w / 2 - 24, 55);
        } else {
            first->setAnchorPoint(Vec2(0.5f, 0));
            first->setPosition(w / 2, 55);
        }
        container->addChild(first);
    }
    if (second) {
        second->setAnchorPoint(Vec2(0, 0));
        second->setPosition(w / 2 + 24, 55);
        container->addChild(second);
    }

    m_message = content;
    if (content) {
        // Anchored at its top edge, so taller content grows down towards the buttons and not up
        // over the lines.
        content->setAnchorPoint(Vec2(0.5f, 1));
        content->setPosition(w / 2, compact ? h - 75 : h - 95);
        container->addChild(content);
    }

    m_closeButton =
        ImageButton::btnWithImageAndLabel("ui/dialog_close.png", "ui/dialog_close.png", "", kButtonPriority);
    // A missing cross does not fail the dialog; the null pointer is simply never hit in
    // onTouchBegan.
    if (m_closeButton) {
        m_closeButton->setPosition(0.9f * w, compact ? 0.85f * h : 0.8f * h);
        container->addChild(m_closeButton);
    } else {
        eng::logLine("Dialog: no close button picture, the dialog closes only through its buttons");
    }

    setAppearStyle(kStyleDropDown);
    // The start point puts the container just above the window. With a window 640 high and h 400
    // its centre starts at y 840, so its lower edge is at 640, and it rests at 0.64 * 640 = 409.6.
    // This relies on the centre anchor set below.
    setOriginPoint(Vec2(win.width / 2, win.height + h / 2));
    container->setAnchorPoint(Vec2(0.5f, 0.5f));
    container->setPosition(win.width / 2, 0.64f * win.height);
    addChild(container);
    setContent(container);
    return true;
}

void Dialog::showModal(std::function<void()> onOK, std::function<void()> onCancel,
                       std::function<void()> onClose, bool onRunningScene) {
    // Stored before the dialog gets a parent, so the answers are in place when touches begin to
    // arrive.
    m_onOK = std::move(onOK);
    m_onCancel = std::move(onCancel);
    m_onClose = std::move(onClose);
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // The content size is the whole window, so centring the dialog makes it cover the window
    // exactly.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(win.width / 2, win.height / 2);
    if (!onRunningScene && s_addUIWidget) {
        s_addUIWidget(this, kZOrder);
        return;
    }
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The dialog is then not shown and none of the callbacks runs.
    if (!scene) {
        eng::logLine("Dialog: no running scene to show the dialog on");
        return;
    }
    scene->addChild(this, kZOrder);
}

void Dialog::hideTopLines() {
    if (!m_content) return;
    for (int tag : {kTopLineLeftTag, kTopLineRightTag})
        if (eng::Node* line = m_content->getChildByTag(tag)) line->setVisible(false);
}

void Dialog::countDownEnd() {
    // Without an OK answer the countdown changes nothing and the dialog stays open.
    if (!m_onOK) return;
    // The answer may itself remove the dialog, so it is kept alive until the removal below is
    // done.
    eng::RefPtr<Dialog> keep(this);
    auto answer = m_onOK;
    answer();
    removeFromParentAndCleanup(true);
}

void Dialog::onEnter() {
    IActionNode::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true, true);
    eng::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Dialog::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    eng::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    IActionNode::onExit();
}

void Dialog::answerWith(const std::function<void()>& answer) {
    if (m_closed) return;
    // Set before onClosed, which begins the closing that this callback belongs to.
    if (answer) setCloseCallback(answer);
    onClosed();
}

void Dialog::keyBackClicked() {
    // Closing may drop the parent's hold on the dialog while this call is still running.
    eng::RefPtr<Dialog> keep(this);
    answerWith(m_onClose);
}

bool Dialog::onTouchBegan(eng::Touch* touch) {
    // Once closing has begun the first answer stands; later touches are only swallowed.
    if (m_closed || !m_content) return true;
    // Converted through the container, not the dialog, so the buttons are hit where the container
    // stands at that moment, even while it is moving.
    Vec2 p = m_content->convertTouchToNodeSpace(touch);
    const std::function<void()>* answer = nullptr;
    // The buttons are tested here and answer as the finger goes down, without waiting for the
    // release. If boxes overlap, the second button wins over the first, and both win over the
    // cross.
    if (hits(m_secondButton, p))
        answer = &m_onCancel;
    else if (hits(m_firstButton, p))
        answer = &m_onOK;
    else if (hits(m_closeButton, p))
        answer = &m_onClose;
    if (answer) answerWith(*answer);
    // A touch that hits no button is claimed too, so it does not go on to the screen beneath.
    return true;
}
