/*
 * Runs a hint card through one slide in and one slide out. init parks the card beyond the left
 * edge, and the first onEnter moves it to the middle. onClose sends it back, and onCloseEnd
 * removes the panel once that move is over. The panel claims touches for as long as it is on
 * stage.
 */
#include "screens/RetryTipPanel.h"

#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/label/LabelTTF.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"

RetryTipPanel* RetryTipPanel::create(int touchPriority) {
    auto* panel = new RetryTipPanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool RetryTipPanel::init(int touchPriority) {
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width, win.height));
    // image() gives an empty node for a missing picture, never null, so m_card is used unchecked
    // from here on.
    m_card = screens::image("ui/xinshou.png");
    m_card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (eng::LabelTTF* label = screens::plainLabel(getTextByKey("guide_retry_tip"), 20,
                                                   eng::Color3B(0, 83, 152), eng::Size(346, 54), true)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(372, 104);
        m_card->addChild(label);
        m_label = label;
    }
    if (ui::Button* ok =
            screens::button("ui/button_back_new.png", "ui/button_back_new_pressed.png", touchPriority - 1)) {
        ok->setLabel(screens::localizedImage("I_know"));
        ok->setPosition(474, 27);
        ok->setHandler([this](ui::Button*) { onOkBtnClicked(); });
        m_card->addChild(ok, 1, kOkTag);
    }
    // The anchor is the centre, so minus half the width puts the right edge at x 0: a card 600
    // wide starts at -300.
    m_card->setPosition(-m_card->getContentSize().width / 2, win.height / 2 - 100);
    addChild(m_card, 1);
    return true;
}

void RetryTipPanel::onEnter() {
    eng::Layer::onEnter();
    m_touches.claim(this, m_touchPriority);
    // Entering the stage again claims the touches anew but does not replay the slide.
    if (m_slidIn) return;
    m_slidIn = true;
    const eng::Vec2 to(getContentSize().width / 2, m_card->getPositionY());
    m_card->runAction(eng::EaseExponentialOut::create(eng::MoveTo::create(0.5f, to)));
}

void RetryTipPanel::onExit() {
    m_touches.release(this);
    eng::Layer::onExit();
}

bool RetryTipPanel::onTouchBegan(eng::Touch* touch) {
    // A touch on the card is taken as well, so nothing beneath the panel reacts to it.
    if (!screens::touchInside(m_card, touch->getLocation())) onClose();
    return true;
}

void RetryTipPanel::onOkBtnClicked() {
    onClose();
}

void RetryTipPanel::onClose() {
    // A second request while the card slides out would remove the panel twice.
    if (m_closing) return;
    m_closing = true;
    // A slide in that is still running would fight the slide out over the card's position.
    m_card->stopAllActions();
    const eng::Vec2 to(-m_card->getContentSize().width / 2, m_card->getPositionY());
    m_card->runAction(eng::Sequence::create(eng::EaseExponentialIn::create(eng::MoveTo::create(0.2f, to)),
                                            eng::CallFunc::create([this] { onCloseEnd(); })));
}

void RetryTipPanel::onCloseEnd() {
    removeFromParentAndCleanup(true);
}
