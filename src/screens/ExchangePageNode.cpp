/*
 * Shows what the player's coins would buy in stones and carries out the exchange. refresh() is the
 * one place that writes the tip and both numbers; it reads the balances anew each time, whether
 * called from init, onEnter, a balance notice or answer(). While m_answer holds text, the tip line
 * shows that instead of the balance, until a timed action clears it. The lower half hands out
 * positions computed once in init, one for each node added.
 */
#include "screens/ExchangePageNode.h"

#include <string>

#include "config/ConfigRows.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/action/Composite.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "model/Balance.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace {

GamePlayer* player() {
    return Singleton<GamePlayer>::getInstance();
}

// Whole coins per stone; a broken rate exchanges nothing.
int rate() {
    return cfg::valueOfStone();
}

// The exchange box: its row of coins -> stones and, below the row, its button (from its bottom).
constexpr float kRowY = 88;
constexpr float kButtonY = 34;
constexpr float kBoxCentreY = 92;  // in the upper area, leaving two lines of tip above it
constexpr float kTipWidth = 396;
// The numbers' left edges (right of the coin and the stone) and the room before the arrow or the rim.
constexpr float kCoinsX = 84, kStonesX = 253;
// Counted from the left edges above, the coins end by x = 146 and the stones by x = 383.
constexpr float kNumberRoom = 62, kStonesRoom = 130;

// The text is set first because the fitting has to measure the new number. A label that could not
// be created is skipped.
void setNumber(eng::LabelTTF* label, int n, float room) {
    if (!label) return;
    label->setString(std::to_string(n));
    screens::fitWidth(label, room);
}
const eng::Color3B kHeadingColor(221, 240, 255);
const eng::Color3B kAnswerColor(255, 228, 0);
constexpr int kAnswerTag = 7101;

}  // namespace

ExchangePageNode* ExchangePageNode::create(const eng::Size& size, int touchPriority, int slotCount) {
    auto* page = new ExchangePageNode();
    if (!page->init(size, touchPriority, slotCount)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ExchangePageNode::init(const eng::Size& size, int touchPriority, int slotCount) {
    m_touchPriority = touchPriority;
    // Clamped to 0 to kMaxSlots: -3 gives 0 and 12 gives 8.
    m_slotCount = slotCount < 0 ? 0 : (slotCount > kMaxSlots ? kMaxSlots : slotCount);
    setContentSize(size);
    const float w = size.width, h = size.height;

    m_upperArea = eng::Node::create();
    m_upperArea->setContentSize(eng::Size(w, h / 2));
    m_upperArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Both areas are h / 2 high and placed by their centres: the upper one spans 0.48 h to 0.98 h
    // and the lower one 0.01 h to 0.51 h, so they overlap by 0.03 h in the middle.
    m_upperArea->setPosition(w / 2, 0.73f * h);
    addChild(m_upperArea);
    eng::Node* back = screens::image("ui/exchange_back.png");
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(w / 2, kBoxCentreY);
    m_upperArea->addChild(back);

    // A long balance wraps the tip onto a second line instead of running off the page.
    m_tipLabel = eng::LabelTTF::create("", systemUtil::getFontName(), 20, eng::Size(kTipWidth, 0),
                                       eng::TextAlign::Center);
    if (m_tipLabel) {
        m_tipLabel->setColor(eng::Color3B::white());
        m_upperArea->addChild(m_tipLabel, 1);
    }
    // Each number starts right of its picture; refresh() keeps a long one clear of the arrow.
    m_coinsLabel = screens::plainLabel("0", 24, eng::Color3B::white());
    if (m_coinsLabel) {
        m_coinsLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_coinsLabel->setPosition(kCoinsX, kRowY);
        back->addChild(m_coinsLabel, 1);
    }
    m_stonesLabel = screens::plainLabel("0", 24, eng::Color3B::white());
    if (m_stonesLabel) {
        m_stonesLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_stonesLabel->setPosition(kStonesX, kRowY);
        back->addChild(m_stonesLabel, 1);
    }
    m_exchangeButton =
        screens::button("ui/shop_btn_back.png", "ui/shop_btn_back_pressed.png", touchPriority - 1);
    if (m_exchangeButton) {
        if (ui::ShadowLabel* caption =
                screens::shadowLabel(getTextByKey("exchange"), 20, eng::Color3B(91, 50, 18),
                                     eng::Color3B(255, 233, 144), 2.0f, 255, 1))
            m_exchangeButton->setLabel(caption);
        m_exchangeButton->setPosition(back->getContentSize().width / 2, kButtonY);
        m_exchangeButton->setHandler([this](ui::Button*) { onExchangeBtnClicked(); });
        back->addChild(m_exchangeButton, 1);
    }

    m_slotArea = eng::Node::create();
    m_slotArea->setContentSize(eng::Size(w, h / 2));
    m_slotArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_slotArea->setPosition(w / 2, 0.26f * h);
    addChild(m_slotArea);
    if (m_slotCount > 0)
        if (ui::ShadowLabel* heading =
                screens::shadowLabel(getTextByKey("free_coins_title"), 20, kHeadingColor,
                                     eng::Color3B(4, 70, 171), 2.0f, 255, 1)) {
            heading->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            heading->setPosition(w / 2, h / 2 - 8);
            m_slotArea->addChild(heading, 1);
        }
    // Needs the slot area's size, and must come before the first addNode, which finds no free slot
    // until then.
    initSlot();
    refresh();
    return true;
}

// Up to three cells stand in one row at mid height; more are split in two, with the odd one in the
// lower row. A count of 5 gives two cells at cy + 48 and three at cy - 48.
std::vector<eng::Vec2> ExchangePageNode::slotPositions(int count, const eng::Size& area) {
    std::vector<eng::Vec2> out;
    const float cx = area.width / 2, cy = area.height / 2;
    auto row = [&](int k, float y) {
        // Fewer cells stand further apart. For k = 2 the span is 2 * 88 + 40 = 216, which puts the
        // centres at cx - 64 and cx + 64; for k = 4 it is 4 * 88 + 3 * 20 = 412, with the first
        // centre at cx - 162.
        const float gap = k == 2 ? 40 : (k == 3 ? 30 : 20);
        const float span = k * kCellWidth + (k - 1) * gap;
        for (int i = 0; i < k; ++i)
            out.emplace_back(cx - span / 2 + kCellWidth / 2 + i * (kCellWidth + gap), y);
    };
    if (count <= 0) return out;
    if (count == 1) {
        out.emplace_back(cx, cy);
    } else if (count <= 3) {
        row(count, cy);
    } else {
        row(count / 2, cy + 4 + 44);
        row(count - count / 2, cy - 4 - 44);
    }
    return out;
}

void ExchangePageNode::initSlot() {
    m_freeSlots.clear();
    for (const eng::Vec2& p : slotPositions(m_slotCount, m_slotArea->getContentSize()))
        m_freeSlots.push_back(p);
}

// Slots are filled in the order slotPositions lists them, and nothing gives one back. m_placed
// only points at the nodes, which are children of the slot area, so a node removed from there must
// not stay in the list.
void ExchangePageNode::addNode(eng::Node* node) {
    if (!node || m_freeSlots.empty()) return;
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setPosition(m_freeSlots.front());
    m_freeSlots.pop_front();
    m_slotArea->addChild(node, 1);
    m_placed.push_back(node);
}

// The coin number is what an exchange would take, not the whole balance: 1234 coins at a rate of
// 100 show 1200 and 12 stones, while the tip is given 1234 and 12. A rate of zero or less shows 0
// for both and avoids the division.
void ExchangePageNode::refresh() {
    const int coins = player()->getCoins();
    const int v = rate();
    const int stones = v > 0 ? coins / v : 0;
    const int spent = v > 0 ? coins - coins % v : 0;
    if (m_tipLabel) {
        // The single coin is tested first, so one coin at a rate of 1 takes the one-coin text
        // although it also buys one stone.
        const char* key = coins == 1    ? "exchange_tip_one_coin"
                          : stones == 1 ? "exchange_tip_one_stone"
                                        : "exchange_tip";
        const bool answering = !m_answer.empty();
        m_tipLabel->setString(answering ? m_answer : screens::textWithInts(key, {coins, stones}));
        m_tipLabel->setColor(answering ? kAnswerColor : eng::Color3B::white());
        const eng::Size area = m_upperArea->getContentSize();
        // Worked out after setString, because the height depends on how many lines the new text
        // wraps to.
        m_tipLabel->setPosition(area.width / 2, area.height - m_tipLabel->getContentSize().height / 2 - 8);
    }
    setNumber(m_coinsLabel, spent, kNumberRoom);
    setNumber(m_stonesLabel, stones, kStonesRoom);
}

void ExchangePageNode::onExchangeBtnClicked() {
    GamePlayer* p = player();
    const int v = rate();
    // Leaves before the division and remainder below, which need a rate above zero.
    if (v <= 0) {
        eng::logLine("exchange: value_of_stone is %d, nothing exchanged", v);
        return;
    }
    const int coins = p->getCoins();
    if (coins < v) {
        // Nothing changes, but the player learns why.
        answer(screens::textWithInts("exchange_short", {v}));
        MusicEffectUtil::playEffect("skill_unuseable_effect", false);
        return;
    }
    const int stones = coins / v;
    {
        // Both balances in one save.
        UserDefultUtil::Batch exchange;
        // The remainder stays with the player: 1234 coins at a rate of 100 add 12 stones and leave
        // 34 coins.
        p->setStones(addToBalance(p->getStones(), stones), true);
        p->setCoins(coins % v, true);
    }
    // The main scene's reward tip shows the stones coming in; the tip line says what they cost.
    answer(screens::textWithInts(stones == 1 ? "exchange_done_one" : "exchange_done",
                                 {coins - coins % v, stones}));
    MusicEffectUtil::playEffect("get_stones_effect", false);
    Analytics::getInstance()->bonus(stones, 1);
    Analytics::getInstance()->event("exchange_stones");
}

// Sets the text before refresh() so that it shows at once. The earlier timer is stopped first:
// with presses at 0 and 2 seconds, it would otherwise wipe the second answer after half a second.
void ExchangePageNode::answer(const std::string& text) {
    m_answer = text;
    refresh();
    stopActionByTag(kAnswerTag);
    eng::Action* back =
        eng::Sequence::create(eng::DelayTime::create(kAnswerSeconds), eng::CallFunc::create([this] {
                                  m_answer.clear();
                                  refresh();
                              }));
    back->setTag(kAnswerTag);
    runAction(back);
}

bool ExchangePageNode::pointInView(const eng::Vec2& worldPoint) const {
    return screens::touchInside(this, worldPoint);
}

// Passes the flag on to the button and the placed nodes too, so showing the page also shows a
// placed node that had been hidden on its own.
void ExchangePageNode::setVisible(bool v) {
    eng::Node::setVisible(v);
    if (m_exchangeButton) m_exchangeButton->setVisible(v);
    for (eng::Node* n : m_placed) n->setVisible(v);
}

// The change itself is ignored, since refresh() reads the full balance.
void ExchangePageNode::onCoinsChange(int) {
    refresh();
}

void ExchangePageNode::onExchangeStones(int) {
    refresh();
}

void ExchangePageNode::onEnter() {
    eng::Node::onEnter();
    // The flag keeps registration paired: one addView for each removeView, even if onEnter comes
    // twice in a row.
    if (!m_observing) {
        player()->addView(this);
        m_observing = true;
    }
    // Balances may have changed while the page was off stage and not registered as a view.
    refresh();
}

void ExchangePageNode::onExit() {
    if (m_observing) {
        player()->removeView(this);
        m_observing = false;
    }
    eng::Node::onExit();
}
