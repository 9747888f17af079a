#include "screens/NoviceGuidePanel.h"

#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "play/PassView.h"
#include "screens/ScreenKit.h"

NoviceGuidePanel* NoviceGuidePanel::create(int touchPriority) {
    auto* panel = new NoviceGuidePanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool NoviceGuidePanel::init(int touchPriority) {
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width, win.height / 2 - 160));
    m_card = screens::image("ui/xinshou.png");
    m_card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The text takes the card's right part, clear of the waving hero at its left and of the border.
    const eng::Size card = m_card->getContentSize();
    if (eng::LabelTTF* label =
            screens::wrappedLabel(getTextByKey("guide_operation_tip"), 20, eng::Color3B(0, 83, 152),
                                  kTextWidth, card.height - 48, true)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(kTextCentreX, card.height / 2);
        m_card->addChild(label);
        m_label = label;
    }
    // Its height on screen is set on entering the stage, once the owner has placed the panel.
    m_card->setPosition(-card.width / 2, win.height / 2 - 100);
    addChild(m_card, 1);
    return true;
}

void NoviceGuidePanel::onEnter() {
    eng::Node::onEnter();
    if (m_slidIn) return;
    m_slidIn = true;
    // Under the pause button and above the level's rows and the controls on every shape, so it
    // hides neither the Up button nor the way to the exit.
    const float top = screens::winSize().height - kCardTopGap;
    const float y = convertToNodeSpace(eng::Vec2(0, top - m_card->getContentSize().height / 2)).y;
    m_card->setPositionY(y);
    const eng::Vec2 to(getContentSize().width / 2, m_card->getPositionY());
    m_card->runAction(
        eng::Sequence::create(eng::EaseExponentialOut::create(eng::MoveTo::create(kSlideInTime, to)),
                              eng::CallFunc::create([this] { onMoveToCenter(); })));
}

void NoviceGuidePanel::onMoveToCenter() {
    if (!m_arrival) return;
    // Moved out and cleared before the call, so the old callback cannot run twice and one set from
    // inside it is kept.
    auto cb = std::move(m_arrival);
    m_arrival = nullptr;
    cb();
}

void NoviceGuidePanel::onClose() {
    if (m_closing) return;
    m_closing = true;
    // Stopping a slide in that is still under way also drops its CallFunc, so an arrival callback
    // not yet reached will not run.
    m_card->stopAllActions();
    const eng::Vec2 to(-m_card->getContentSize().width / 2, m_card->getPositionY());
    m_card->runAction(
        eng::Sequence::create(eng::EaseExponentialIn::create(eng::MoveTo::create(kSlideOutTime, to)),
                              eng::CallFunc::create([this] { onCloseEnd(); })));
}

void NoviceGuidePanel::onCloseEnd() {
    // The removal below may release the last reference; this one keeps the panel alive until the
    // function returns.
    eng::RefPtr<NoviceGuidePanel> keep(this);
    if (PassView* play = screens::currentPassView()) play->removeMaskLayer();
    // The owner may have registered the handler and not taken it back.
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    removeFromParentAndCleanup(true);
}
