/*
 * Builds the dialog shown before a level is played and turns its button presses into calls on the
 * level roster. create runs init, which looks the level up, keeps it in m_pass and picks one of
 * two layouts. Both go through buildCommon, and the one for a passed level then adds to what
 * buildCommon placed. Buttons are found again by tag, so the tags tie together the building code,
 * the later changes and the first focus. The touch claim is held from onEnter to onExit.
 */
#include "screens/GameBeginPanel.h"

#include "action/ActionRecipes.h"
#include "config/ConfigRows.h"
#include "config/LocalizedText.h"
#include "engine/label/LabelTTF.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "screens/FreeCoins.h"
#include "screens/PanelParts.h"
#include "ui/Button.h"

// The panel comes back autoreleased, so the caller has to add it to a parent or retain it.
GameBeginPanel* GameBeginPanel::create(int passId, int touchPriority) {
    auto* panel = new GameBeginPanel();
    if (!panel->init(passId, touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool GameBeginPanel::init(int passId, int touchPriority) {
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(passId);
    if (!pass) return false;
    // These members are set before either layout runs, because buildCommon reads all three.
    m_pass = pass;
    m_passId = passId;
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    panelParts::addMask(this, "ui/ui_back.png");
    if (m_pass->isPassed())
        retryPassInit();
    else
        newPassInit();
    setAppearStyle(kStylePopOut);
    return true;
}

// The case with both counts at one is tested first, since each later test would also match it. One
// target and 3 coins give pass_tip_one_target; 0 counts as plural, so 0 and 0 end at pass_tip.
const char* GameBeginPanel::briefingKey(int targets, int coins) {
    if (targets == 1 && coins == 1) return "pass_tip_one_each";
    if (targets == 1) return "pass_tip_one_target";
    if (coins == 1) return "pass_tip_one_coin";
    return "pass_tip";
}

void GameBeginPanel::buildCommon(const char* textBack, float textBackY) {
    eng::Node* content = panelParts::dialogContent(this);
    const eng::Size cs = content->getContentSize();
    // The buttons register one number below the panel, whose own onTouchBegan accepts every touch.
    const int buttons = m_touchPriority - 1;
    const eng::Vec2 star2 = panelParts::addStarRow(content, m_pass->getBestStar());
    panelParts::addTitle(content, m_passId, star2 + eng::Vec2(0, 65));

    if (ui::Button* close = screens::button("ui/close.png", "ui/close_pressed.png", buttons)) {
        close->setPosition(cs.width - 45, cs.height - 110);
        close->setHandler([this](ui::Button*) { onCloseBtnClicked(); });
        content->addChild(close, 2, kCloseTag);
    }
    m_freeCoinButton =
        panelParts::addFreeCoinButton(content, buttons, [this](ui::Button* b) { onFreeCoinBtnClicked(b); });
    if (m_freeCoinButton) m_freeCoinButton->setTag(kFreeCoinTag);

    const cfg::PassContent holds = cfg::passContent(cfg::passRow(m_passId).monsterConfigId);
    eng::Node* back = screens::image(textBack);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(cs.width / 2, textBackY);
    content->addChild(back, 1);
    // targets is a flat list with three entries for a target and coins one with two for a coin: 9
    // and 4 entries make 3 targets and 2 coins.
    const int targets = static_cast<int>(holds.targets.size() / 3),
              coins = static_cast<int>(holds.coins.size() / 2);
    const std::string brief = screens::textWithInts(briefingKey(targets, coins), {targets, coins});
    const eng::Size bs = back->getContentSize();
    if (eng::LabelTTF* label =
            screens::wrappedLabel(brief, 26, eng::Color3B(0, 75, 136), bs.width - 48, bs.height - 12, true)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(bs.width / 2, bs.height / 2);
        back->addChild(label);
    }

    if (ui::Button* start =
            screens::button("ui/start_game_back.png", "ui/start_game_back_pressed.png", buttons)) {
        start->setLabel(screens::localizedImage("start"));
        start->setPosition(cs.width / 2, start->getContentSize().height / 2 + 100);
        start->setCommonAction(getBtnScaleAction());
        start->startCommonAction();
        start->setHandler([this](ui::Button*) { onStartBtnClicked(); });
        content->addChild(start, 2, kStartTag);
    }
}

void GameBeginPanel::newPassInit() {
    buildCommon("ui/text_back_3.png", 415);
}

// The briefing box goes lower here, 378 instead of 415, which leaves room for the score and price
// box at 510. buildCommon has to run first, since the tag lookups below need the buttons it adds.
void GameBeginPanel::retryPassInit() {
    buildCommon("ui/text_back_2.png", 378);
    eng::Node* content = getContent();
    const eng::Size cs = content->getContentSize();
    eng::Node* back = screens::image("ui/text_back_1.png");
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(cs.width / 2, 510);
    content->addChild(back, 1);
    const std::string text = screens::textWithInts(
        "challenge_tip", {m_pass->getBestScore(), cfg::passRow(m_passId).retryCostStone});
    const eng::Size bs = back->getContentSize();
    if (eng::LabelTTF* label =
            screens::wrappedLabel(text, 26, eng::Color3B(0, 75, 136), bs.width - 40, bs.height - 6, false)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(bs.width / 2, bs.height / 2);
        back->addChild(label);
    }
    // buildCommon leaves out a button it could not make; the lookup then gives null, the cast
    // keeps it null and the change is skipped.
    if (auto* close = dynamic_cast<ui::Button*>(content->getChildByTag(kCloseTag)))
        close->m_rePressInterval = 2.0f;
    if (auto* start = dynamic_cast<ui::Button*>(content->getChildByTag(kStartTag))) {
        start->m_rePressInterval = 1.0f;
        start->m_clickSound = 2;
    }
}

void GameBeginPanel::onStartBtnClicked() {
    // A second press while the panel is closing must not start the level again.
    if (isClosed()) return;
    if (m_pass) Singleton<GamePassManager>::getInstance()->challengePass(m_passId);
    onClosed();
}

void GameBeginPanel::onCloseBtnClicked() {
    onClosed();
}

void GameBeginPanel::onFreeCoinBtnClicked(ui::Button* button) {
    freeCoins::press(button, eng::Color3B(255, 228, 0));
}

eng::Node* GameBeginPanel::firstFocus() const {
    return getContent() ? getContent()->getChildByTag(kStartTag) : nullptr;
}

// The claim is taken after the base class has entered and given back before it exits, so it lies
// wholly within the panel's time on stage.
void GameBeginPanel::onEnter() {
    IActionNode::onEnter();
    m_claim.enter(this, m_touchPriority);
}

void GameBeginPanel::onExit() {
    m_claim.leave(this);
    IActionNode::onExit();
}
