/*
 * Builds a dimmed full-window layer with a text chosen by the relive flag and a pulsing OK button
 * below it. The modal claim is taken on entering the stage and given back on leaving, so removing
 * the panel in the OK handler also ends the claim.
 */
#include "screens/OpenWechatTipPanel.h"

#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Scale.h"
#include "engine/base/RefPtr.h"
#include "engine/label/LabelTTF.h"
#include "platform/PlatformUtil.h"
#include "screens/ScreenRollTextNode.h"
#include "ui/Button.h"

OpenWechatTipPanel* OpenWechatTipPanel::create(int touchPriority, bool forRelive) {
    auto* panel = new OpenWechatTipPanel();
    // Until autorelease the panel belongs to this function, so a failed init has to delete it
    // here.
    if (!panel->init(touchPriority, forRelive)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool OpenWechatTipPanel::init(int touchPriority, bool forRelive) {
    m_touchPriority = touchPriority;
    m_forRelive = forRelive;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), win.width, win.height));

    m_text = ScreenRollTextNode::create(getTextByKey(forRelive ? kReliveTextKey : kNewsTextKey), 14, 40, 10);
    if (!m_text) return false;
    m_text->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_text->setPosition(win.width / 2, win.height / 2);
    m_text->showAllText();
    addChild(m_text, 1);

    eng::LabelTTF* ok = screens::plainLabel(getTextByKey("wechat_offer_ok"), 40, eng::Color3B::white());
    m_okButton = ok ? ui::Button::create(ok, nullptr, nullptr) : nullptr;
    if (!m_okButton) return false;
    m_okButton->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Placed from the text's centre, so the text must be positioned first: centred at 500 and 200
    // high, it puts the button at 500 - 100 - 50 = 350.
    m_okButton->setPosition(win.width / 2, m_text->getPositionY() - m_text->getContentSize().height / 2 - 50);
    // One below the panel's own number, for example -11 for -10, since the panel itself claims
    // every touch.
    m_okButton->setTouchPriority(touchPriority - 1);
    m_okButton->setHandler([this](ui::Button*) { onOkBtnClicked(); });
    // One pulse lasts a second, half growing to 1.2 and half shrinking back; it is started in
    // onEnter.
    m_okButton->setCommonAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.5f, 1.0f))));
    addChild(m_okButton, 1);
    return true;
}

void OpenWechatTipPanel::onOkBtnClicked() {
    // Removal may drop the last other reference while the button's handler is still running; this
    // one holds the panel until the function returns.
    eng::RefPtr<OpenWechatTipPanel> keep(this);
    removeFromParent();
    PlatformUtil::followWechat();
}

void OpenWechatTipPanel::onEnter() {
    eng::Layer::onEnter();
    m_claim.enter(this, m_touchPriority);
    m_okButton->startCommonAction();
}

void OpenWechatTipPanel::onExit() {
    m_claim.leave(this);
    eng::Layer::onExit();
}
