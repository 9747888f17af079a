/*
 * Parks a card just past the window's right edge, slides it in when the panel enters the stage,
 * and slides it out again before the panel removes itself. A click on a platform button runs
 * through shareTo(), which reads the text and picture from the remote parameters, hands them to
 * the platform layer and calls close(); a touch outside the card reaches close() directly. The
 * touch priority must be set in init(), because onEnter() makes its claim with that value.
 */
#include "screens/SharePanel.h"

#include "config/GameConfig.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "ui/Button.h"

SharePanel* SharePanel::create(int touchPriority) {
    auto* panel = new SharePanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool SharePanel::init(int touchPriority) {
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width, win.height));

    m_card = screens::image("ui/share_back.png");
    m_card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size cs = m_card->getContentSize();
    // The card is placed by its centre, so its left edge starts exactly on the window's right
    // edge. With a window 800 wide and a card 200 wide the centre starts at 900, and the slide in
    // onEnter() brings it to 700, flush with the edge.
    m_card->setPosition(win.width + cs.width / 2, win.height / 2 + 25);
    addChild(m_card, 1);

    struct Entry {
        const char* normal;
        const char* pressed;
        float y;
        void (SharePanel::*handler)();
    };
    const Entry entries[] = {
        {"ui/weixin.png", "ui/weixin_pressed.png", 0.75f * cs.height + 10, &SharePanel::onWeixinClicked},
        {"ui/QQZone.png", "ui/QQZone_pressed.png", cs.height / 2, &SharePanel::onQQClicked},
        {"ui/weibo.png", "ui/weibo_pressed.png", 0.25f * cs.height - 10, &SharePanel::onWeiboClicked},
    };
    for (int i = 0; i < 3; ++i) {
        // One less than the panel's own priority puts the buttons ahead of the panel, which claims
        // every touch it is offered.
        ui::Button* b = screens::button(entries[i].normal, entries[i].pressed, touchPriority - 1);
        // A button that could not be made leaves its slot null, so getPlatformButton() and
        // firstFocus() can return null.
        if (!b) continue;
        b->setPosition(92, entries[i].y);
        auto handler = entries[i].handler;
        b->setHandler([this, handler](ui::Button*) { (this->*handler)(); });
        m_card->addChild(b);
        m_buttons[i] = b;
    }
    return true;
}

eng::Node* SharePanel::firstFocus() const {
    return m_buttons[0];
}

void SharePanel::onEnter() {
    eng::Layer::onEnter();
    m_claim.enter(this, m_touchPriority);
    m_card->runAction(eng::EaseExponentialOut::create(
        eng::MoveBy::create(kSlideTime, eng::Vec2(-m_card->getContentSize().width, 0))));
}

void SharePanel::onExit() {
    m_claim.leave(this);
    eng::Layer::onExit();
}

bool SharePanel::onTouchBegan(eng::Touch* touch) {
    if (!screens::touchInside(m_card, touch->getLocation())) {
        MusicEffectUtil::playEffect("click_effect1", false);
        close();
    }
    return true;
}

void SharePanel::shareTo(const char* platform, const char* textKey) {
    GameConfig* config = GameConfig::shareConfig();
    // Copies: the next remote read may replace what these point at.
    const std::string text = config->getOnlineParam(textKey);
    const std::string image = config->getOnlineParam("shareAppImg");
    PlatformUtil::share(platform, text.c_str(), image.c_str());
    close();
}

void SharePanel::onWeixinClicked() {
    shareTo("weixin_circle", "shareAppText_weixinCircle");
}

void SharePanel::onQQClicked() {
    shareTo("qzone", "shareAppText_qqzone");
}

void SharePanel::onWeiboClicked() {
    shareTo("sina", "shareAppText_weibo");
}

void SharePanel::close() {
    if (m_closing) return;
    m_closing = true;
    // Closing may interrupt the slide in. Without this stop both moves would run on the card at
    // once and pull in opposite directions.
    m_card->stopAllActions();
    m_card->runAction(eng::Sequence::create(eng::EaseExponentialIn::create(eng::MoveBy::create(
                                                kSlideTime, eng::Vec2(m_card->getContentSize().width, 0))),
                                            eng::CallFunc::create([this] { removeFromParent(); })));
}
