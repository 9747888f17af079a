/*
 * Offers a revival or a skip for stones after a lost level, and a replay through the close button.
 * init lays the panel out from the stones and prices of that moment, while the handlers read both
 * again when pressed. Reviving takes two steps: the press only sets a close callback, and the
 * payment is made when that callback runs. Skipping instead does its work at once, choosing among
 * three cases by what the next level is, and then closes the panel.
 */
#include "screens/GameOverAndPanel.h"

#include <algorithm>

#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Scale.h"
#include "engine/base/Log.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"
#include "play/PassView.h"
#include "screens/FreeCoins.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PanelParts.h"
#include "screens/PassManageView.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace {

const char* const kReliveGuideKey = "relive_guide";
const char* const kFollowKey = "isFollowWechat";

int stones() {
    return Singleton<GamePlayer>::getInstance()->getStones();
}

// The caller must have checked that the player owns n stones; the subtraction has no lower limit
// of its own.
void takeStones(int n) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    player->setStones(player->getStones() - n, true);
}

// The button's caption with its price beside it ("Revive [stone] 2"), so the player sees what a
// press costs before pressing.
void pricedCaption(ui::Button* b, const char* text, float size, const eng::Color3B& color,
                   const eng::Color3B& shadow, int price, float lift) {
    ui::ShadowLabel* label = screens::shadowLabel(text, size, color, shadow, 2.0f, 225, 1);
    eng::Node* stone = screens::image("ui/stones.png");
    ui::ShadowLabel* amount =
        screens::shadowLabel(screens::formatInts("%d", {price}).c_str(), size, color, shadow, 2.0f, 225, 1);
    // Without the button or one of the two labels no row is built, and the button keeps the look
    // it had.
    if (!b || !label || !amount) return;
    const float gap = 10.0f;
    const eng::Size ls = label->getContentSize(), ss = stone->getContentSize(), as = amount->getContentSize();
    // The stone is drawn at the text's height so the three read as one line.
    const float stoneScale = ss.height > 0 ? std::min(1.0f, size * 1.1f / ss.height) : 1.0f;
    // At size 32 the text height used is 35.2: a stone 70 high is drawn at about half size, while
    // one 30 high keeps scale 1, as it is never enlarged. The layout below has to use this scaled
    // width.
    const float sw = ss.width * stoneScale;
    const float height = std::max({ls.height, ss.height * stoneScale, as.height});
    eng::Node* row = eng::Node::create();
    // The gap before the stone is 10 and the one after it 5, so the price reads as belonging to
    // the stone. Widths of 80, 30 and 15 make a row of 80 + 10 + 30 + 5 + 15 = 140.
    row->setContentSize(eng::Size(ls.width + gap + sw + gap / 2 + as.width, height));
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(0, height / 2);
    row->addChild(label);
    stone->setAnchorPoint(eng::Vec2(0, 0.5f));
    stone->setScale(stoneScale);
    stone->setPosition(ls.width + gap, height / 2);
    row->addChild(stone);
    amount->setAnchorPoint(eng::Vec2(0, 0.5f));
    amount->setPosition(ls.width + gap + sw + gap / 2, height / 2);
    row->addChild(amount);
    b->setLabel(row);
    // The lift comes after setLabel because it is added to whatever position the row has by then.
    row->setPositionY(row->getPositionY() + lift);
}

// The hint, relive and skip rows, spread so the two buttons do not touch.
const float kHintY = 300;
const float kReliveY = 192;
const float kSkipY = 72;

}  // namespace

// The price is looked up on every call, not kept, so the caption, the press and the payment each
// use the value in force at that time.
int GameOverAndPanel::relivePrice() {
    return GameConfig::shareConfig()->getIntOnlineParam("reliveStones", kDefaultRelivePrice);
}

int GameOverAndPanel::skipPrice() {
    return GameConfig::shareConfig()->getIntOnlineParam("skipStones", kDefaultSkipPrice);
}

// With the default prices of 2 and 1, 0 or 1 stone gives label_die_3 and 2 or more give
// label_die_1. label_die_2 only comes up when a skip costs more than a revival: at prices 2 and 5,
// 3 stones give it.
const char* GameOverAndPanel::hintKey(int s) {
    if (s < relivePrice()) return "label_die_3";
    return s >= skipPrice() ? "label_die_1" : "label_die_2";
}

GameOverAndPanel* GameOverAndPanel::create(int touchPriority) {
    auto* panel = new GameOverAndPanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool GameOverAndPanel::init(int touchPriority) {
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    panelParts::addDimMask(this);

    eng::Node* content = screens::image("ui/failure_back.png");
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(win.width / 2, win.height / 2);
    addChild(content, 1);
    setContent(content);
    const eng::Size cs = content->getContentSize();
    const int prio = touchPriority - 1;
    // Read once, so that the hint and the extra button are chosen from the same balance.
    const int have = stones();

    if (ui::Button* close = screens::button("ui/dialog_close.png", "ui/dialog_close_pressed.png", prio)) {
        close->m_clickSound = 2;
        close->setPosition(cs.width - 20, cs.height - 20);
        close->setHandler([this](ui::Button*) { onCloseBtnClicked(); });
        content->addChild(close, 2, kCloseTag);
    }
    eng::Node* banner = screens::localizedImage("pass_failure");
    banner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    banner->setPosition(cs.width / 2, 390);
    content->addChild(banner, 1);
    eng::Node* hint = screens::localizedImage(hintKey(have));
    hint->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    hint->setPosition(cs.width / 2, kHintY);
    content->addChild(hint, 1, kHintTag);
    buildExtraButton(content, have);

    ui::Button* relive = screens::button("ui/relive_back.png", "ui/relive_back_pressed.png", prio);
    if (relive) {
        relive->m_clickSound = 2;
        // White on a dark green shadow: the green text of old vanished into the green button.
        pricedCaption(relive, getTextByKey("buy_relive"), 32, eng::Color3B::white(), eng::Color3B(30, 80, 10),
                      relivePrice(), 3);
        relive->setPosition(cs.width / 2, kReliveY);
        relive->setScale(1.2f);
        relive->setHandler([this](ui::Button*) { onReliveBtnClicked(); });
        content->addChild(relive, 2, kReliveTag);
    }
    if (ui::Button* skip = screens::button("ui/skip.png", "ui/skip_pressed.png", prio)) {
        skip->m_clickSound = 2;
        pricedCaption(skip, getTextByKey("skip"), 22, eng::Color3B(109, 73, 2), eng::Color3B(253, 241, 164),
                      skipPrice(), 2);
        skip->setPosition(cs.width / 2, kSkipY);
        skip->setScale(1.3f);
        skip->setHandler([this](ui::Button*) { onSkipBtnClicked(); });
        content->addChild(skip, 2, kSkipTag);
    }

    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // The guide finger is shown a single time: the flag is stored as soon as the finger is on the
    // panel, whether or not the player presses the button. Without a revive button the flag stays
    // unset and the finger can still come at a later loss.
    if (relive && !store->getBoolForKey(kReliveGuideKey, false)) {
        m_finger = screens::image("ui/finger.png");
        // The button's width is multiplied by its scale, since the finger is its sibling and not
        // its child. For a button 200 wide at scale 1.2, half the width is 120, so the finger goes
        // 90 to the right of the button's position.
        m_finger->setAnchorPoint(eng::Vec2(0.2f, 0.8f));
        // On the button's right end, pointing at it without hiding its caption.
        m_finger->setPosition(
            relive->getPositionX() + relive->getContentSize().width * relive->getScale() / 2 - 30,
            relive->getPositionY());
        content->addChild(m_finger, 3, kFingerTag);
        // The finger shrinks and grows in a one second cycle that has no end of its own;
        // removeFinger stops it by removing the node.
        m_finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.6f), eng::ScaleTo::create(0.5f, 1.0f))));
        store->setBoolForKey(kReliveGuideKey, true);
        UserDefultUtil::flush();
    }

    setAppearStyle(kStylePopOut);
    setOriginPoint(eng::Vec2(win.width / 2, win.height / 2));
    return true;
}

// Picks at most one extra button. The follow offer comes first, but only while the stones fall
// short of a revival and the stored follow flag is unset. Otherwise the coin button is used if the
// ad wall is open. At prices 2 and 1, a player with 1 stone who has not followed gets the offer,
// and one who has followed gets the coin button. With both prices covered nothing is added.
void GameOverAndPanel::buildExtraButton(eng::Node* content, int have) {
    GameConfig* config = GameConfig::shareConfig();
    if (config->getIsInReview() || (have >= relivePrice() && have >= skipPrice())) return;
    const bool followed = Singleton<UserDefultUtil>::getInstance()->getBoolForKey(kFollowKey, false);
    const bool wechat = have < relivePrice() && !followed;
    if (!wechat && !config->getIsOpenADWall()) return;
    ui::Button* b = wechat ? screens::button("ui/wechat.png", "ui/wechat_pressed.png", m_touchPriority - 1)
                           : screens::button("ui/free_coin_icon.png", "ui/free_coin_icon_pressed.png",
                                             m_touchPriority - 1);
    if (!b) return;
    screens::setStrokeCaption(b, getTextByKey(wechat ? "free_relive" : "get_coins"), 20);
    b->m_clickSound = 2;
    b->setPosition(content->getContentSize().width - 70, content->getContentSize().height + 40);
    b->setHandler([this](ui::Button* pressed) { onFreeCoinBtnClicked(pressed); });
    // The tag records which of the two buttons was made; onFreeCoinBtnClicked has nothing else to
    // tell them apart.
    content->addChild(b, 2, wechat ? kWechatTag : kFreeCoinTag);
    m_extraButton = b;
}

eng::Node* GameOverAndPanel::firstFocus() const {
    eng::Node* content = getContent();
    if (!content) return nullptr;
    // The balance is read again here, so the focus follows the stones held now and not those held
    // when the panel was built.
    return content->getChildByTag(stones() >= relivePrice() ? kReliveTag : kCloseTag);
}

// The pointer is cleared along with the node, so a second call does nothing and getFinger does not
// hand out a removed node.
void GameOverAndPanel::removeFinger() {
    if (!m_finger) return;
    m_finger->removeFromParentAndCleanup(true);
    m_finger = nullptr;
}

// The finger goes on the first press even if the stones do not cover the price. In that case the
// press has no other effect and the panel stays open.
void GameOverAndPanel::onReliveBtnClicked() {
    removeFinger();
    if (isClosed() || stones() < relivePrice()) return;
    // The callback is set before onClosed, which starts the closing. No stones are taken yet.
    setCloseCallback([this] { onSureRelive(); });
    onClosed();
}

void GameOverAndPanel::onSureRelive() {
    // Time passes between the press and this callback, so the price and the balance are both
    // checked again before anything is taken.
    const int price = relivePrice();
    if (stones() < price) {
        eng::logLine("GameOverAndPanel: %d stones no longer pay a revival of %d", stones(), price);
        return;
    }
    takeStones(price);
    if (PassView* play = screens::currentPassView()) play->onSureToRelive();
    Analytics::getInstance()->buy("relive", 1, price);
}

void GameOverAndPanel::onCloseBtnClicked() {
    if (isClosed()) return;
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    // With no current level in the roster there is nothing to replay, so the panel stays open.
    if (!roster->getPassModel(roster->getCurrentPassId())) return;
    roster->retryPass(roster->getCurrentPassId());
    onClosed();
}

// Three cases follow: there is no next level, the next level begins a new theme and is not passed
// yet, or the next level can simply be started. Each marks the current level passed, and the panel
// closes after any of them.
void GameOverAndPanel::onSkipBtnClicked() {
    if (isClosed()) return;
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const int c = roster->getCurrentPassId();
    const int p = skipPrice();
    GamePass* current = roster->getPassModel(c);
    GamePass* next = roster->getPassModel(c + 1);
    // Nothing has been changed up to this point, so a missing level or too few stones leaves the
    // panel as it was.
    if (!current || stones() < p) return;
    // The stones and the levels they pass and open are saved together.
    UserDefultUtil::Batch skip;
    // The batch above is a local object that lives to the end of the method, so all three cases
    // run within it.
    MainScene* scene = screens::mainScene();
    // Levels 15, 30 and 45 close a theme. This matters only while the next level is not passed:
    // skipping 15 with 16 already passed takes the last case and starts 16.
    const bool lastOfTheme = c == 15 || c == 30 || c == 45;
    if (!next) {
        // The last level of the game: nothing to start, so skipping it just wins it.
        current->passPass();
        takeStones(p);
        Analytics::getInstance()->event("skip_pass", current->getPassItemId());
        Analytics::getInstance()->buy("skip_pass", 1, p);
        if (scene) scene->changeScene(MainScene::kSceneMap, PassManageView::create(true));
    } else if (!next->isPassed() && lastOfTheme) {
        current->passPass();
        if (scene) scene->changeScene(MainScene::kSceneMap, PassManageView::create(true));
        if (Singleton<GameThemeManager>::getInstance()->isThemeOpened(GameThemeManager::themeOfPass(c + 1))) {
            takeStones(p);
            next->openPass();
        }
    } else {
        current->passPass();
        takeStones(p);
        // The next level is opened before the roster is asked to start it.
        next->openPass();
        roster->challengePass(c + 1);
        Analytics::getInstance()->event("skip_pass", current->getPassItemId());
        Analytics::getInstance()->buy("skip_pass", 1, p);
    }
    onClosed();
}

// Serves both kinds of extra button; a button with any other tag is ignored.
void GameOverAndPanel::onFreeCoinBtnClicked(ui::Button* button) {
    if (!button) return;
    if (button->getTag() == kFreeCoinTag) {
        freeCoins::press(button, eng::Color3B::white());
    } else if (button->getTag() == kWechatTag) {
        MainScene* scene = screens::mainScene();
        // The tip lies one z step above this panel and gets a priority one lower, the same value
        // this panel's own buttons use.
        if (OpenWechatTipPanel* panel = OpenWechatTipPanel::create(m_touchPriority - 1, true); scene && panel)
            scene->addUIWidget(panel, getZOrder() + 1);
    }
}

// The claim on touches begins here and ends in onExit, where it is given back before the base
// class leaves the stage.
void GameOverAndPanel::onEnter() {
    IActionNode::onEnter();
    m_claim.enter(this, m_touchPriority);
}

void GameOverAndPanel::onExit() {
    m_claim.leave(this);
    IActionNode::onExit();
}
