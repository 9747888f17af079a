/*
 * Draws the coin and stone boxes of the top bar and turns changes in the player's profile into
 * counter updates and flying labels. A labelled coin gain runs as a chain: updateCoins() starts a
 * label, onMoveEnd() exchanges coins when it ends, the profile answers through onExchangeStones(),
 * and the badge sent from there ends in onMoveEnd() again, which calls updateStones(). Node tags
 * tell onMoveEnd() which flight has finished. The layer is registered as a view of the profile
 * from onEnter() to onExit().
 */
#include "screens/UILayer.h"

#include <algorithm>
#include <string>

#include "app/MainScene.h"
#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "screens/CounterNode.h"
#include "screens/ShopPanel.h"
#include "ui/Button.h"
#include "ui/StrokeLabel.h"

namespace {

GamePlayer* player() {
    return Singleton<GamePlayer>::getInstance();
}

}  // namespace

UILayer* UILayer::create() {
    return eng::createAutoreleased<UILayer>();
}

bool UILayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // Made at 0, 0 first because its place depends on its own size, which is known only once the
    // picture is loaded.
    ui::Button* coinBox = makeBox(kCoinBoxTag, 0, 0);
    if (!coinBox) return false;
    eng::Size box = coinBox->getContentSize();
    // The box is placed by its centre, which puts its left edge 10 from the window's left and its
    // bottom edge 60 below the top. The stone box shares this height and starts 20 left of the
    // window's middle.
    coinBox->setPosition(box.width / 2 + 10, win.height - 60 + box.height / 2);
    ui::Button* stoneBox = makeBox(kStoneBoxTag, win.width / 2 - 20 + box.width / 2, coinBox->getPositionY());
    if (!stoneBox) return false;
    coinBox->setHandler([this](ui::Button*) { onCoinsIconClicked(); });
    stoneBox->setHandler([this](ui::Button*) { onStonesIconClicked(); });
    // dressBox() measures the box where it stands, so both boxes must have their final positions
    // before this call.
    m_coinCounter = dressBox(coinBox, "ui/coins.png", player()->getCoins());
    m_stoneCounter = dressBox(stoneBox, "ui/stones.png", player()->getStones());

    GameConfig* config = GameConfig::shareConfig();
    // The strategy button needs both settings to allow it and its normal picture to load. The bar
    // works without it.
    if (!config->getIsInReview() && config->getIsOpenRaiders()) {
        eng::Sprite* normal = eng::Sprite::create(getSpritePathByKey("gonglue"));
        eng::Sprite* pressed = eng::Sprite::create(getSpritePathByKey("gonglue_pressed"));
        if (normal) {
            ui::Button* strategy = ui::Button::create(normal, pressed, nullptr);
            // The bottom-right corner is free on the map (right of its buttons) and in a level
            // (below the right arrow), so the button hides no level icon and no tutorial card.
            strategy->setAnchorPoint(eng::Vec2(1.0f, 0));
            strategy->setPosition(win.width - 10, 10);
            strategy->setTouchPriority(kTouchPriority - 1);
            strategy->setHandler([this](ui::Button*) { onStrategyBtnClicked(); });
            addChild(strategy);
        }
    }
    return true;
}

// Returns null if the normal picture is missing, which makes init() fail. The tag is how
// getCoinsIcon() and getStonesIcon() find the box later.
ui::Button* UILayer::makeBox(int tag, float x, float y) {
    eng::Sprite* normal = eng::Sprite::create("ui/digit_back.png");
    eng::Sprite* pressed = eng::Sprite::create("ui/digit_back_pressed.png");
    if (!normal) return nullptr;
    ui::Button* box = ui::Button::create(normal, pressed, nullptr);
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(x, y);
    box->setTouchPriority(kTouchPriority - 1);
    addChild(box, 0, tag);
    return box;
}

CounterNode* UILayer::dressBox(ui::Button* box, const char* icon, int number) {
    // The icon, plus badge and counter are added to the layer beside the box, not inside it, so
    // they are placed from the box's rectangle in the layer's coordinates. Moving the box later
    // would leave them behind.
    eng::Rect r = box->getBoundingBox();
    if (eng::Sprite* s = eng::Sprite::create(icon)) {
        s->setAnchorPoint(eng::Vec2(0, 0));
        s->setPosition(r.getMinX(), r.getMinY());
        addChild(s, 1);
    }
    eng::Vec2 badgePos(r.getMaxX(), r.getMinY());
    eng::Size badge;
    if (eng::Sprite* plus = eng::Sprite::create("ui/yellow_add.png")) {
        plus->setAnchorPoint(eng::Vec2(1, 0));
        plus->setPosition(badgePos);
        badge = plus->getContentSize();
        addChild(plus, 1);
    }
    CounterNode* counter = CounterNode::create("ui/digit", number, 0.5f);
    if (counter) {
        counter->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
        // The counter is held by its right edge, 14 left of the plus badge. With the box ending at
        // 200 and a badge 30 wide, that edge is at 156.
        counter->setPosition(badgePos.x - badge.width - 14, badgePos.y + badge.height / 2 + 4);
        addChild(counter, 1);
    }
    return counter;
}

eng::Node* UILayer::getCoinsIcon() const {
    return getChildByTag(kCoinBoxTag);
}
eng::Node* UILayer::getStonesIcon() const {
    return getChildByTag(kStoneBoxTag);
}

void UILayer::updateCoins(bool withLabel, int amount) {
    if (m_coinCounter) m_coinCounter->setNumber(player()->getCoins(), CounterNode::kMaxNumber);
    // The exchange into stones hangs on this label: onMoveEnd() starts it when the label's flight
    // ends. An update without a label, or with an amount below 1, refreshes the number and
    // exchanges nothing.
    if (withLabel && amount >= 1) addGainLabel(m_coinCounter, kCoinLabelTag, amount, 0.5f);
}

void UILayer::updateStones(bool withLabel, int amount) {
    if (m_stoneCounter) m_stoneCounter->setNumber(player()->getStones(), CounterNode::kMaxNumber);
    if (withLabel && amount >= 1) addGainLabel(m_stoneCounter, kStoneLabelTag, amount, 0.2f);
}

void UILayer::addGainLabel(CounterNode* counter, int tag, int amount, float wait) {
    if (!counter) return;
    std::string text = "+" + std::to_string(amount);
    eng::LabelTTF* label = eng::LabelTTF::create(text, systemUtil::getFontName(), 80);
    if (!label) return;
    label->setColor(eng::Color3B(255, 228, 0));
    // The text is made at size 80 and shrunk to a quarter. ScaleBy multiplies the scale, so 0.25
    // times 4 ends at exactly full size.
    label->setScale(0.25f);
    // Grown to full size it stays below the screen's top edge, however high the bar sits.
    const float top = eng::Director::getInstance()->getWinSize().height;
    const float half = label->getContentSize().height / 2;
    label->setPosition(counter->getPositionX(), std::min(counter->getPositionY(), top - half));
    addChild(label, 2, tag);
    // Moving and growing take the same half second together, followed by the wait. A coin label
    // thus ends after 1 second and a stone label after 0.7.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(60, 0)), eng::ScaleBy::create(0.5f, 4.0f)),
        eng::DelayTime::create(wait), eng::CallFuncN::create([this](eng::Node* n) { onMoveEnd(n); })));
    m_lastAmount = amount;
}

void UILayer::onCoinsChange(int delta) {
    // Only a drop is shown from here. After a gain the number stays as it was until updateCoins()
    // or onExchangeStones() refreshes it.
    if (delta < 0 && m_coinCounter) m_coinCounter->setNumber(player()->getCoins(), CounterNode::kMaxNumber);
}

void UILayer::onStonesChange(int delta) {
    // A gain is held back in the same way, so stones won by an exchange do not appear in the
    // counter until the badge has arrived.
    if (delta < 0 && m_stoneCounter)
        m_stoneCounter->setNumber(player()->getStones(), CounterNode::kMaxNumber);
}

void UILayer::onMoveEnd(eng::Node* node) {
    if (!node) return;
    // Removing the node from its parent may drop the last other reference while its own action is
    // still making this call. The extra reference keeps it alive until the method returns.
    eng::RefPtr<eng::Node> keep(node);
    int tag = node->getTag();
    node->removeFromParent();
    if (tag == kCoinLabelTag) {
        int rate = cfg::valueOfStone();
        // Whole stones are taken from the entire balance, not just from the amount on the label.
        // At 100 coins a stone, 250 coins give 2. A rate of 0 or less gives 0, which avoids the
        // division and the exchange.
        int n = rate > 0 ? player()->getCoins() / rate : 0;
        // The profile tells its views, this bar among them (onExchangeStones).
        if (n > 0) player()->exchangeStones(n);
    } else if (tag == kExchangeBadgeTag) {
        MusicEffectUtil::playEffect("get_stones_effect", false);
        updateStones(true, m_lastAmount);
    }
}

void UILayer::onExchangeStones(int stones) {
    // The coin counter drops at once, while the stone counter waits for the badge to land a second
    // later.
    if (m_coinCounter) m_coinCounter->setNumber(player()->getCoins(), CounterNode::kMaxNumber);
    std::string text = "x" + std::to_string(stones);
    ui::StrokeLabel* label =
        ui::StrokeLabel::create(text.c_str(), systemUtil::getFontName().c_str(), 40,
                                eng::Color3B(237, 112, 0), eng::Color3B(255, 255, 255), 1.0f);
    if (!label) return;
    eng::Size size = label->getContentSize();
    eng::Node* badge = eng::Node::create();
    badge->setContentSize(size);
    badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2, 0.75f * size.height);
    badge->addChild(label);
    if (eng::Sprite* icon = eng::Sprite::create("ui/stones.png")) {
        // The label's centre is at three quarters of the badge's height, so its bottom is at one
        // quarter, and the icon hangs below that. For a height of 40 the bottom is at 10, and an
        // icon 32 high is centred at -6.
        float labelBottom = label->getPositionY() - size.height / 2;
        icon->setPosition(size.width / 2, labelBottom - icon->getContentSize().height / 2);
        badge->addChild(icon);
    }
    eng::Node* from = getCoinsIcon();
    eng::Node* to = getStonesIcon();
    // Both boxes and the badge are children of this layer, so their positions can be used directly
    // without conversion.
    badge->setPosition(from ? from->getPosition() : eng::Vec2());
    addChild(badge, 3, kExchangeBadgeTag);
    badge->runAction(eng::Sequence::create(
        eng::EaseExponentialIn::create(eng::MoveTo::create(1.0f, to ? to->getPosition() : eng::Vec2())),
        eng::CallFuncN::create([this](eng::Node* n) { onMoveEnd(n); })));
    m_lastAmount = stones;
}

void UILayer::openShop(ui::Button* box, int page) {
    if (!MainScene::s_theScene || !box) return;
    ShopPanel* panel = ShopPanel::create(ShopPanel::kOpenPriority, page);
    if (!panel) return;
    // Replaces the window's centre set by ShopPanel::init(), so the shop grows out of the clicked
    // box. It is given in world coordinates, and before the panel is added to the scene.
    panel->setOriginPoint(box->convertToWorldSpace(
        eng::Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2)));
    MainScene::s_theScene->addUIWidget(panel, 40);
}

void UILayer::onCoinsIconClicked() {
    // The cast relies on this tag belonging to a button from makeBox(). A box that is not found
    // stays null, and openShop() then does nothing.
    openShop(static_cast<ui::Button*>(getCoinsIcon()), 1);
}
void UILayer::onStonesIconClicked() {
    openShop(static_cast<ui::Button*>(getStonesIcon()), 2);
}
void UILayer::onStrategyBtnClicked() {
    PlatformUtil::openStrategy("");
}

void UILayer::onEnter() {
    eng::Layer::onEnter();
    player()->addView(this);
}

void UILayer::onExit() {
    // Unregistered before the base class leaves the stage, so the profile sends no more changes to
    // a bar that is not shown.
    player()->removeView(this);
    eng::Layer::onExit();
}
