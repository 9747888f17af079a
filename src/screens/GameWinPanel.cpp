/*
 * Shows the result of a won level and lets the player go on, replay, return to the map or share.
 * init copies the report, builds the dialog in full and then starts the timed part: stars land one
 * after another, after which the gains are reported to the scene and, for a record, a cup drops
 * into the summary box. A record with full stars also earns a coin reward, which is booked while
 * the panel is built and announced later by a tip. The summary has to exist before the cup is
 * started, because the cup becomes its child.
 */
#include "screens/GameWinPanel.h"

#include "app/MainScene.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/action/Visibility.h"
#include "engine/label/LabelTTF.h"
#include "model/Balance.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "screens/CounterNode.h"
#include "screens/FreeCoins.h"
#include "screens/PanelParts.h"
#include "screens/PassManageView.h"
#include "screens/SharePanel.h"
#include "screens/SpriteNumber.h"
#include "screens/TipNode.h"
#include "screens/UILayer.h"
#include "ui/Button.h"

namespace {

constexpr int kPanelZ = 40;
// Where the record cup lands, at what scale: inside the summary box's right end, so its "New Best"
// stays in the box.
const float kCupScale = 0.7f;
const float kCupMargin = 4;
// The score rolls between the ribbon and the summary box, clear of both and of the stars.
const float kScoreY = 452;
const float kSummaryY = 350;
// The summary's labels end here (a share of its width), leaving the cup room on the right.
const float kSummaryLabelX = 0.27f;

// Dividing by ten until nothing is left, 305 goes to 30, 3 and 0 and counts 3 digits. Zero and
// negative numbers count as having none.
int digitCount(int n) {
    int count = 0;
    for (; n > 0; n /= 10) ++count;
    return count;
}

// The result is null when the roster has no model for the current id, so callers test it.
GamePass* currentPass() {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    return roster->getPassModel(roster->getCurrentPassId());
}

// Right after the previous element's right edge plus the gap, vertically at y.
float placeAfter(eng::Node* node, float rightEdge, float gap, float y) {
    // The anchor is set to the centre, hence the half width. From a right edge of 100 with a gap
    // of 10, a node 30 wide is centred at 125, and 140 is returned as the edge for the next one.
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const float w = node->getContentSize().width;
    node->setPosition(rightEdge + gap + w / 2, y);
    return rightEdge + gap + w;
}

}  // namespace

GameWinPanel* GameWinPanel::create(const Report& report, int touchPriority) {
    auto* panel = new GameWinPanel();
    if (!panel->init(report, touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool GameWinPanel::init(const Report& report, int touchPriority) {
    // Both members are set first because the building and animation methods below read them and do
    // not get them as arguments.
    m_report = report;
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    panelParts::addMask(this, "ui/ui_back.png");

    eng::Node* content = panelParts::dialogContent(this);
    const eng::Size cs = content->getContentSize();
    // The row is made with 0 stars won; the golden ones are separate nodes that startStars flies
    // onto the slots.
    const eng::Vec2 slot2 = panelParts::addStarRow(content, 0);
    panelParts::addTitle(content, Singleton<GamePassManager>::getInstance()->getCurrentPassId(),
                         slot2 + eng::Vec2(0, 65));
    m_freeCoinButton = panelParts::addFreeCoinButton(content, touchPriority - 1,
                                                     [this](ui::Button* b) { onFreeCoinBtnClicked(b); });

    if (CounterNode* score = CounterNode::create("ui/pass_digit", m_report.score, 1.2f)) {
        // Each hidden column moves the number left by half a cell. With, say, 5 columns of width
        // 40, a score of 320 hides 2 of them and moves the counter 40 to the left.
        const float cell = score->getContentSize().width / CounterNode::kColumns;
        // The counter hides leading zeros: shift it so the digits shown sit under slot 2.
        score->setPosition(slot2.x - (CounterNode::kColumns - digitCount(m_report.score)) * 0.5f * cell,
                           kScoreY);
        content->addChild(score, 2);
        m_score = score;
    }
    eng::Node* banner = screens::localizedImage("pass_success");
    banner->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    banner->setPosition(cs.width / 2, 505);
    content->addChild(banner, 1);
    buildSummary(content);
    buildButtons(content);

    setAppearStyle(kStylePopOut);
    setOriginPoint(eng::Vec2(win.width / 2, win.height / 2));
    // Both starters time themselves from this point with the same star count and interval, which
    // is what makes the cup wait for the last star.
    startStars(content);
    startRecordCup();
    return true;
}

// Two lines share one node: the best score above the middle and the gains below it. Labels end at
// 0.27 of the width, about 123 of 455, and values grow to the right from there. A label that
// cannot be made takes its values with it, since they are placed by its position.
void GameWinPanel::buildSummary(eng::Node* content) {
    const float W = 455, H = 136;
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(W, H));
    const eng::Color3B blue(0, 75, 136);
    GamePass* pass = currentPass();

    if (eng::LabelTTF* best = screens::plainLabel(getTextByKey("best_score"), 28, blue)) {
        best->setAnchorPoint(eng::Vec2(1, 0));
        best->setPosition(W * kSummaryLabelX, H / 2 + 10);
        node->addChild(best);
        if (SpriteNumber* n = SpriteNumber::create("ui/score_digit", pass ? pass->getBestScore() : 0)) {
            n->setAnchorPoint(eng::Vec2(0, 0));
            n->setPosition(best->getPositionX() + 10, best->getPositionY());
            node->addChild(n);
        }
    }
    if (eng::LabelTTF* obtain = screens::plainLabel(getTextByKey("obtain"), 28, blue)) {
        obtain->setAnchorPoint(eng::Vec2(1, 0));
        obtain->setPosition(W * kSummaryLabelX, H / 2 - 10 - obtain->getContentSize().height);
        node->addChild(obtain);
        // Icons and numbers are centred on the middle of the label's height, while x starts at the
        // label's right edge, as its anchor is at the right.
        const float y = obtain->getPositionY() + obtain->getContentSize().height / 2;
        float x = obtain->getPositionX();
        // placeAfter carries x from one entry to the next. The wider gap of 20 before the coins
        // sets them apart from the stones.
        const struct {
            const char* image;
            int count;
            float gap;
        } rows[] = {{"ui/stones.png", m_report.stones, 10}, {"ui/coins.png", m_report.coins, 20}};
        for (const auto& r : rows) {
            eng::Node* icon = screens::image(r.image);
            x = placeAfter(icon, x, r.gap, y);
            node->addChild(icon);
            eng::Node* times = screens::image("ui/x.png");
            x = placeAfter(times, x, 5, y);
            node->addChild(times);
            if (eng::LabelTTF* count = screens::plainLabel(std::to_string(r.count), 26, blue)) {
                x = placeAfter(count, x, 5, y);
                node->addChild(count);
            }
        }
    }
    TipNode* box = TipNode::create(node, screens::image("ui/text_back_2.png"));
    if (!box) return;
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(content->getContentSize().width / 2, kSummaryY);
    content->addChild(box, 1);
    // The inner node is kept, not the box around it, so the cup can be placed in the 455 by 136
    // space used here. If the box cannot be made this line is not reached.
    m_summary = node;
}

void GameWinPanel::buildButtons(eng::Node* content) {
    const int prio = m_touchPriority - 1;
    eng::Node* row = eng::Node::create();
    row->setContentSize(eng::Size(420, 100));
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    row->setPosition(content->getContentSize().width / 2, 223);
    content->addChild(row, 2);
    m_buttonRow = row;
    ui::Button* retry = screens::button("ui/retry.png", "ui/retry_pressed.png", prio);
    ui::Button* home = screens::button("ui/home_back.png", "ui/home_back_pressed.png", prio);
    ui::Button* next = screens::button("ui/next.png", "ui/next_pressed.png", prio);
    // The three are placed relative to one another, so if one is missing none is added, and the
    // share button below is left out too.
    if (!retry || !home || !next) return;
    const float rw = retry->getContentSize().width;
    // The row is 420 wide, so retry sits 4 to the right of its middle. With buttons 100 wide, home
    // goes to 84, retry to 214 and next to 344.
    retry->setPosition(210 + 4, 50);
    home->setPosition(retry->getPositionX() - rw - 30, 50);
    next->setPosition(retry->getPositionX() + rw + 30, 50);
    retry->setHandler([this](ui::Button*) { onRetryBtnClicked(); });
    home->setHandler([this](ui::Button*) { onHomeBtnClicked(); });
    next->setHandler([this](ui::Button*) { onNextPassBtnClicked(); });
    for (auto [b, tag] :
         {std::pair{retry, kRetryTag}, std::pair{home, kHomeTag}, std::pair{next, kNextTag}}) {
        b->m_clickSound = 2;
        row->addChild(b, 2, tag);
    }
    if (ui::Button* show = screens::button("ui/button_back.png", "ui/button_back_pressed.png", prio)) {
        show->setLabel(screens::localizedImage("show_off"));
        show->setPosition(content->getContentSize().width / 2, show->getContentSize().height / 2 + 80);
        show->setHandler([this](ui::Button*) { onShowOffBtnClicked(); });
        content->addChild(show, 2, kShowOffTag);
    }
}

// Star k waits until the one before it has landed, then flies for one interval and lands at k
// intervals. It starts in the middle of the card, hidden and five times too large, and the final
// ScaleBy of 0.2 brings 5.0 back to 1.
void GameWinPanel::startStars(eng::Node* content) {
    const eng::Size cs = content->getContentSize();
    // The clamp keeps a report outside the range from asking for a slot that the row does not
    // have.
    const int stars = std::clamp(m_report.stars, 0, panelParts::kStars);
    for (int k = 1; k <= stars; ++k) {
        eng::Node* star = screens::image("ui/golden_big_star.png");
        star->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        star->setPosition(cs.width / 2, cs.height / 2);
        star->setVisible(false);
        star->setOpacity(0);
        star->setScale(5.0f);
        content->addChild(star, 3, kFlyingStarTag + k);
        star->runAction(eng::Sequence::create(
            eng::DelayTime::create((k - 1) * kStarInterval),
            eng::CallFuncN::create([this](eng::Node* n) { onDelayEnd(n); }),
            eng::Spawn::create(eng::FadeIn::create(kStarInterval),
                               eng::MoveTo::create(kStarInterval, panelParts::starSlot(cs, k)),
                               eng::ScaleBy::create(kStarInterval, 0.2f)),
            eng::CallFunc::create([this] { onStarMoveEnd(); })));
    }
    // This runs on the panel itself, so it fires with no stars too: the delay is then 0 and the
    // gains are still reported.
    runAction(eng::Sequence::create(eng::DelayTime::create(stars * kStarInterval),
                                    eng::CallFunc::create([this] { onAllStarMoveEnd(); })));
}

void GameWinPanel::startRecordCup() {
    // The level model keeps the new best score before the level view opens this panel, but it
    // marks the level passed only afterwards; a win passes the level either way, so a first win
    // is a record as much as a replay that beats the best.
    GamePass* pass = currentPass();
    // The test works because the best score is already updated. With an old best of 400, a score
    // of 500 finds 500 stored and gets the cup; with a best of 500, a score of 430 does not match.
    if (!pass || !m_summary || pass->getBestScore() != m_report.score) return;
    const int stars = std::clamp(m_report.stars, 0, panelParts::kStars);
    eng::Node* cup = screens::localizedImage("new_record_cup");
    cup->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size box = m_summary->getContentSize();
    // The scaled half width is taken off so that the cup's right edge ends 4 inside the box. A cup
    // 200 wide rests at x 455 - 70 - 4 = 381, with its right edge at 451.
    const eng::Vec2 rest(box.width - cup->getContentSize().width * kCupScale / 2 - kCupMargin,
                         box.height / 2);
    // It comes in from 100 to the right and 100 below, shrinking from 3.5 to 0.7 on the way.
    cup->setPosition(rest + eng::Vec2(100, -100));
    cup->setVisible(false);
    cup->setOpacity(0);
    cup->setScale(5.0f * kCupScale);
    m_summary->addChild(cup, 3, kCupTag);
    // The wait lasts until the last star has landed. The reward tip starts together with the cup's
    // flight, not after it.
    cup->runAction(eng::Sequence::create(
        eng::DelayTime::create(stars * kStarInterval),
        eng::CallFuncN::create([this](eng::Node* n) { onDelayEnd(n); }),
        eng::CallFunc::create([this] { showRewardTip(); }),
        eng::Spawn::create(eng::FadeIn::create(kStarInterval), eng::MoveTo::create(kStarInterval, rest),
                           eng::ScaleBy::create(kStarInterval, 0.2f)),
        eng::CallFunc::create([this] { onCupMoveEnd(); })));
    if (m_report.stars == panelParts::kStars) {
        GamePlayer* player = Singleton<GamePlayer>::getInstance();
        // The coins are added while the panel is being built, so a player who leaves before the
        // animation ends still has them. rewardCoins must therefore not add them again.
        player->setCoins(addToBalance(player->getCoins(), kRecordReward), false);
        Analytics::getInstance()->event("three_star_break_record_pass", pass->getPassItemId());
    }
}

// Shared by the stars and the cup, which stay hidden until their own delay is over.
void GameWinPanel::onDelayEnd(eng::Node* node) {
    node->setVisible(true);
}

void GameWinPanel::onStarMoveEnd() {
    MusicEffectUtil::playEffect("star_hit_effect", false);
}

void GameWinPanel::onCupMoveEnd() {
    MusicEffectUtil::playEffect("new_record_cup_hit_effect", false);
}

// Tells the scene what was gained, leaving out amounts of zero. Without a scene there is nobody to
// tell.
void GameWinPanel::onAllStarMoveEnd() {
    MainScene* scene = screens::mainScene();
    if (!scene) return;
    if (m_report.coins > 0) scene->onPlayerInfoChange("coin", m_report.coins);
    if (m_report.stones > 0) scene->onPlayerInfoChange("stone", m_report.stones);
}

// The cup appears for any record, but the tip only for one with full stars, the same condition
// under which startRecordCup adds the reward.
void GameWinPanel::showRewardTip() {
    if (m_report.stars != panelParts::kStars || !getContent()) return;
    const eng::Size cs = getContent()->getContentSize();
    eng::Node* tip = screens::localizedImage("reward_coin");
    tip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Just above the card, where it hides neither the ribbon nor the stars.
    tip->setPosition(cs.width / 2, cs.height + tip->getContentSize().height / 2);
    tip->setScale(0);
    getContent()->addChild(tip, 4);
    // The tip grows for 0.5 s and waits 1 s, so the reward is announced at 1.5 s. It stays 2 s
    // more and shrinks to nothing by 3.8 s.
    tip->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1), eng::DelayTime::create(1),
                                         eng::CallFunc::create([this] { rewardCoins(); }),
                                         eng::DelayTime::create(2), eng::ScaleTo::create(0.3f, 0)));
}

// Only reports the amount to the scene; the balance was already raised in startRecordCup.
void GameWinPanel::rewardCoins() {
    if (MainScene* scene = screens::mainScene()) scene->onPlayerInfoChange("coin", kRecordReward);
}

void GameWinPanel::onNextPassBtnClicked() {
    // Once closing has begun, a repeated press must not start another level.
    if (isClosed()) return;
    chanllengeNextPass();
    onClosed();
}

void GameWinPanel::chanllengeNextPass() {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const int c = roster->getCurrentPassId();
    GamePass* next = roster->getPassModel(c + 1);
    const bool lastOfTheme = c == 15 || c == 30 || c == 45;
    // A new theme is entered directly only if its first level was passed before. From 14 the game
    // goes on to 15; from 15 it starts 16 if that is passed and otherwise shows the map, as it
    // does after the last level.
    if (next && (next->isPassed() || !lastOfTheme)) {
        roster->challengePass(c + 1);
        return;
    }
    if (MainScene* scene = screens::mainScene())
        scene->changeScene(MainScene::kSceneMap, PassManageView::create(true));
}

void GameWinPanel::onRetryBtnClicked() {
    if (isClosed()) return;
    GamePass* pass = currentPass();
    // Without a level to start the panel stays open, so the player can still use another button.
    if (!pass) return;
    Singleton<GamePassManager>::getInstance()->challengePass(pass->getPassId());
    onClosed();
}

void GameWinPanel::onHomeBtnClicked() {
    if (isClosed()) return;
    if (MainScene* scene = screens::mainScene())
        scene->changeScene(MainScene::kSceneMap, PassManageView::create(false));
    onClosed();
}

// This panel stays open on both paths, so sharing does not use up the choice of what to do next.
void GameWinPanel::onShowOffBtnClicked() {
    if (PlatformUtil::systemLanguage() == 302) {
        PlatformUtil::nativeShare();
        return;
    }
    MainScene* scene = screens::mainScene();
    // The share panel's priority is one below this panel's, equal to that of the buttons here.
    if (SharePanel* panel = SharePanel::create(m_touchPriority - 1); scene && panel)
        scene->addUIWidget(panel, kPanelZ);
}

void GameWinPanel::onFreeCoinBtnClicked(ui::Button* button) {
    freeCoins::press(button, eng::Color3B(255, 228, 0));
}

// The next button is a child of the button row, not of the content, so the lookup goes through the
// row. It gives null if buildButtons could not make the three buttons.
eng::Node* GameWinPanel::firstFocus() const {
    return m_buttonRow ? m_buttonRow->getChildByTag(kNextTag) : nullptr;
}

void GameWinPanel::onEnter() {
    IActionNode::onEnter();
    m_claim.enter(this, m_touchPriority);
}

void GameWinPanel::onExit() {
    m_claim.leave(this);
    // Runs on every exit, whether or not the callbacks that report the gains have fired; a panel
    // closed early would otherwise skip the bar.
    if (MainScene* scene = screens::mainScene())
        if (UILayer* bar = scene->getUILayer()) {
            bar->updateCoins(false, 0);
            bar->updateStones(false, 0);
        }
    IActionNode::onExit();
}
