/*
 * Builds the scrolling level map and turns touches, key focus and the back key into scrolling or
 * panels. The vertical position of the map layer is the shared state: 0 shows the bottom of the
 * map and negative values show higher parts, and dragging, flinging, focus scrolling and the
 * opening position all work on it. A touch begins by stopping a running scroll, becomes a drag
 * once it passes a threshold, and ends as a tap or a fling. Construction has a fixed order,
 * because icons and clouds need the map layer, and measuring the free band needs the wood and the
 * buttons.
 */
#include "screens/PassManageView.h"

#include <algorithm>
#include <cmath>

#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "screens/GameBeginPanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassIconView.h"
#include "screens/ScreenKit.h"
#include "screens/SetPanel.h"
#include "screens/ShopPanel.h"
#include "screens/UILayer.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"
#include "ui/StrokeLabel.h"

namespace {

constexpr int kTouchPriority = 0;
constexpr int kButtonPriority = -1;
constexpr int kPanelPriority = -1;
constexpr int kPanelZ = 40;
constexpr int kStarsZ = 11;
const char* const kPage = "PassManageScene";
// Listed from the bottom of the map to the top; buildMapImages stacks them in this order and
// treats the last as the top picture.
const char* const kMapImages[] = {"ui/map1_down.jpg", "ui/map1_up.jpg", "ui/map_2.jpg", "ui/map_3.jpg",
                                  "ui/map_4.jpg"};

}  // namespace

PassManageView* PassManageView::create(bool focusLatest) {
    auto* view = new PassManageView();
    if (!view->init(focusLatest)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool PassManageView::init(bool focusLatest) {
    // Must be set before addIcons, which uses it to choose the icon the map opens on.
    m_focusLatest = focusLatest;
    setContentSize(screens::winSize());
    buildMapImages();
    buildStarsDisplay();
    addIcons();
    // Clouds follow the icons into the same map layer, so that they cover the levels of a closed
    // theme.
    for (int theme = 2; theme <= 4; ++theme) buildCloud(theme);
    m_wood = screens::image("ui/wood.png");
    m_wood->setAnchorPoint(eng::Vec2(0, 0));
    m_wood->setPosition(0, 0);
    addChild(m_wood, 1, kWoodTag);
    buildButtons();
    // Comes after the wood and the buttons, since getBottomBarTop measures them, and after
    // addIcons, which sets the focused icon.
    keepCloudCardsClear();
    if (MainScene* scene = screens::mainScene()) scene->showUILayer();
    return true;
}

// Works in two passes: the first adds up the heights to size the layer, the second places each
// picture on top of the one before. Heights of 1000 and 1200 give start positions 0 and 1000 and a
// layer 2200 high.
void PassManageView::buildMapImages() {
    m_mapLayer = eng::Node::create();
    std::vector<eng::Node*> images;
    float width = 0, height = 0;
    for (const char* path : kMapImages) {
        eng::Node* img = screens::image(path);
        images.push_back(img);
        width = img->getContentSize().width;  // the top picture gives the width
        height += img->getContentSize().height;
    }
    m_mapLayer->setContentSize(eng::Size(width, height));
    float y = 0;
    for (eng::Node* img : images) {
        img->setAnchorPoint(eng::Vec2(0.5f, 0));
        img->setPosition(width / 2, y);
        y += img->getContentSize().height;
        m_mapLayer->addChild(img);
    }
    // With the anchor on the lower edge, a child's y plus the layer's y is its height in the view.
    // addIcons and keepCloudCardsClear rely on that sum.
    m_mapLayer->setAnchorPoint(eng::Vec2(0.5f, 0));
    m_mapLayer->setPosition(getContentSize().width / 2, 0);
    addChild(m_mapLayer);

    eng::Node* top = images.back();
    const eng::Color3B brown(92, 44, 5), gold(241, 202, 89);
    // Both captions share one point: this one is anchored at its bottom and grows upwards, the
    // next is anchored at its top and hangs below.
    if (ui::StrokeLabel* up = screens::strokeLabel(getTextByKey("game_end_up_tip"), 30, brown, gold, 1.5f)) {
        up->setAnchorPoint(eng::Vec2(0.5f, 0));
        up->setPosition(468, 1925);
        top->addChild(up);
    }
    if (ui::StrokeLabel* down =
            screens::strokeLabel(getTextByKey("game_end_down_tip"), 30, brown, gold, 1.5f)) {
        down->setAnchorPoint(eng::Vec2(0.5f, 1));
        down->setPosition(468, 1925);
        top->addChild(down);
    }
}

void PassManageView::buildStarsDisplay() {
    const eng::Size win = getContentSize();
    eng::Node* back = screens::image("ui/stars_back.png");
    back->setAnchorPoint(eng::Vec2(1, 1));
    back->setPosition(win.width - 10, win.height - 10);
    addChild(back, kStarsZ, kStarsTag);
    // The total is read once, while the view is built; nothing here refreshes the label later.
    const std::string stars = std::to_string(Singleton<GamePlayer>::getInstance()->getStars());
    if (ui::ShadowLabel* label = screens::shadowLabel(stars.c_str(), 24, eng::Color3B::white(),
                                                      eng::Color3B::black(), 1.0f, 200, 1)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
        back->addChild(label);
    }
}

// The layer position at which the top of the map meets the top of the view. A view 960 high and a
// map 5000 high give -4040. The result is positive if the map is shorter than the view.
float PassManageView::lowestMapY() const {
    return getContentSize().height - m_mapLayer->getContentSize().height;
}

void PassManageView::scrollTo(float y) {
    // The inner min keeps the lower bound at or below 0 for a short map; std::clamp has undefined
    // behaviour when its bounds are reversed.
    m_mapLayer->setPositionY(std::clamp(y, std::min(lowestMapY(), 0.f), 0.f));
}

// Starts from the view's full height and lowers it for each box found, so with no star total and
// no top bar the whole height counts as free.
float PassManageView::getTopBarBottom() const {
    float bottom = getContentSize().height;
    if (const eng::Node* stars = getChildByTag(kStarsTag))
        bottom = std::min(bottom, stars->getBoundingBox().getMinY());
    MainScene* scene = screens::mainScene();
    if (UILayer* bar = scene ? scene->getUILayer() : nullptr)
        for (const eng::Node* box : {bar->getCoinsIcon(), bar->getStonesIcon()})
            if (box) {
                // The bar's icons sit under other parents, so their lower-left corners pass
                // through world space into this view's coordinates.
                const eng::Vec2 world = box->getParent()->convertToWorldSpace(box->getBoundingBox().origin);
                bottom = std::min(bottom, convertToNodeSpace(world).y);
            }
    return bottom;
}

float PassManageView::getBottomBarTop() const {
    float top = m_wood ? m_wood->getBoundingBox().getMaxY() : 0;
    // Buttons that were not built, such as the follow offer during review, are skipped.
    for (int tag : {kBackTag, kShopTag, kSetTag, kWechatTag})
        if (const eng::Node* b = getChildByTag(tag)) top = std::max(top, b->getBoundingBox().getMaxY());
    return top;
}

void PassManageView::addIcons() {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const eng::Size mapSize = m_mapLayer->getContentSize();
    const eng::Vec2 centre(mapSize.width / 2, mapSize.height / 2);
    for (int id : roster->getOrderedPassIds()) {
        PassIconView* icon = PassIconView::create(id);
        if (!icon) continue;
        // The row gives an offset from the centre of the map. An entry with fewer than two numbers
        // is logged and its icon lands on the centre.
        const std::vector<int> pos = cfg::passRow(id).position;
        if (pos.size() < 2) eng::logLine("PassManageView: level %d has no map position", id);
        icon->setPosition(centre + eng::Vec2(pos.size() >= 2 ? pos[0] : 0, pos.size() >= 2 ? pos[1] : 0));
        m_mapLayer->addChild(icon);
        m_icons.push_back(icon);

        // With m_focusLatest set, each open icon takes part and the last one in roster order stays
        // focused. Otherwise only the current level qualifies, and only if it is open, so
        // m_focused can remain null.
        const bool takesPart =
            icon->getPassModel()->isOpen() && (m_focusLatest || id == roster->getCurrentPassId());
        if (takesPart) {
            m_focused = icon;
            const float iconWindowY = m_mapLayer->getPositionY() + icon->getPositionY();
            // Puts the icon at half the view height. In a view 960 high, an icon at y 2000 gives
            // 480 - 2000 = -1520 whatever the current position. An icon at y 100 would give 380,
            // which scrollTo limits to 0.
            scrollTo(m_mapLayer->getPositionY() + getContentSize().height / 2 - iconWindowY);
        }
    }
}

void PassManageView::buildButtons() {
    using ui::Button;
    Button* back = screens::button("ui/back.png", "ui/back_pressed.png", kButtonPriority);
    Button* shop = screens::button("ui/shop.png", "ui/shop_pressed.png", kButtonPriority);
    Button* set = screens::button("ui/set.png", "ui/set_pressed.png", kButtonPriority);
    // The row is all or nothing: each button is placed relative to the one before, so if one is
    // missing none is added.
    if (!back || !shop || !set) return;
    const eng::Size bs = back->getContentSize(), ss = shop->getContentSize(), ts = set->getContentSize();
    back->setPosition(bs.width / 2 + 20, bs.height / 2 + 10);
    shop->setPosition(back->getPositionX() + bs.width / 2 + ss.width / 2 + 10, back->getPositionY());
    set->setPosition(shop->getPositionX() + ss.width / 2 + ts.width / 2 + 10, shop->getPositionY());
    back->setHandler([this](Button*) { onBackToStartClicked(); });
    shop->setHandler([this](Button* b) { onShopBtnClicked(b); });
    set->setHandler([this](Button*) { onSetBtnClicked(); });
    int tag = kBackTag;
    for (Button* b : {back, shop, set}) {
        b->m_clickSound = 2;
        // Counting down from kBackTag yields -200, -201 and -202, which must keep matching
        // kShopTag and kSetTag in this order.
        addChild(b, 1, tag--);
    }
    if (GameConfig::shareConfig()->getIsInReview()) return;
    if (Button* wechat = screens::button("ui/wechat.png", "ui/wechat_pressed.png", kButtonPriority)) {
        wechat->m_clickSound = 2;
        screens::setStrokeCaption(wechat, getTextByKey("at_for_coins"), 20);
        // Next in the row on the wood, not over the map, where it would hide a level at some
        // scroll; a caption wider than the button keeps clear of the settings button.
        float half = wechat->getContentSize().width / 2;
        // For a button 80 wide with a caption 120 wide, half becomes 60, so the caption, not the
        // button, starts 10 past the settings button.
        if (eng::Node* caption = wechat->getLabelNode())
            half = std::max(half, caption->getContentSize().width / 2);
        wechat->setPosition(set->getPositionX() + ts.width / 2 + 10 + half, set->getPositionY());
        wechat->setHandler([this](Button*) { onWechatClicked(); });
        addChild(wechat, 2, kWechatTag);
    }
}

void PassManageView::onChallengePass(int passId, const eng::Vec2& at) {
    GameBeginPanel* panel = GameBeginPanel::create(passId, kPanelPriority);
    MainScene* scene = screens::mainScene();
    if (!panel || !scene) return;
    panel->setOriginPoint(at);
    scene->addUIWidget(panel, kPanelZ);
}

void PassManageView::onPageClicked(eng::Node* mapLayer, const eng::Vec2& at) {
    // Icon boxes are in the map layer's coordinates, so the point is converted once and the test
    // holds at any scroll position.
    const eng::Vec2 p = mapLayer->convertToNodeSpace(at);
    for (PassIconView* icon : m_icons) {
        if (!icon->boundingBox().containsPoint(p) || !icon->getPassModel()->isOpen()) continue;
        MusicEffectUtil::playEffect("click_effect2", false);
        onChallengePass(icon->getPassId(), at);
    }
}

void PassManageView::onBackToStartClicked() {
    if (MainScene* scene = screens::mainScene())
        scene->changeScene(MainScene::kSceneTitle, StartLayer::create());
}

// The button is used only for the panel's origin and must be non-null and have a parent.
// openNextTheme passes a cloud's unlock button here.
void PassManageView::onShopBtnClicked(ui::Button* button) {
    MainScene* scene = screens::mainScene();
    ShopPanel* panel = ShopPanel::create(ShopPanel::kOpenPriority, 2);
    if (!scene || !panel) return;
    panel->setOriginPoint(button->getParent()->convertToWorldSpace(button->getPosition()));
    scene->addUIWidget(panel, kPanelZ);
}

void PassManageView::onSetBtnClicked() {
    MainScene* scene = screens::mainScene();
    if (SetPanel* panel = SetPanel::create(kPanelPriority); scene && panel)
        scene->addUIWidget(panel, kPanelZ);
}

void PassManageView::onWechatClicked() {
    MainScene* scene = screens::mainScene();
    if (OpenWechatTipPanel* panel = OpenWechatTipPanel::create(kPanelPriority, false); scene && panel)
        scene->addUIWidget(panel, kPanelZ);
}

void PassManageView::onEnter() {
    eng::Layer::onEnter();
    eng::Director* director = eng::Director::getInstance();
    // The flag makes each registration happen once per stay in the scene and lets onExit undo
    // exactly what was done.
    if (!m_registered) {
        Singleton<GamePassManager>::getInstance()->addView(this);
        director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true, true);
        director->getKeypadDispatcher()->addDelegate(this);
        m_registered = true;
    }
    Analytics::getInstance()->beginPage(kPage);
    // Needed for update, which measures how long a touch lasts.
    scheduleUpdate();
}

void PassManageView::onExit() {
    eng::Director* director = eng::Director::getInstance();
    if (m_registered) {
        Singleton<GamePassManager>::getInstance()->removeView(this);
        // This class has several delegate bases; the cast names the touch one.
        director->getTouchDispatcher()->removeDelegate(static_cast<eng::TargetedTouchDelegate*>(this));
        director->getKeypadDispatcher()->removeDelegate(this);
        m_registered = false;
    }
    unscheduleUpdate();
    Analytics::getInstance()->endPage(kPage);
    // Leaving in the middle of a touch brings no end event. A flag left set would make
    // onTouchBegan refuse every touch after the view returns.
    m_touching = false;
    eng::Layer::onExit();
}

void PassManageView::update(float dt) {
    if (m_touching) m_touchDuration += dt;
}

bool PassManageView::onTouchBegan(eng::Touch* touch) {
    // One touch at a time: a second finger is refused until the first is lifted or cancelled.
    if (m_touching || !isVisible()) return false;
    m_touchDuration = 0;
    m_touching = true;
    m_touchStart = m_lastTouch = touch->getLocation();
    m_moved = false;
    // Catches a map still gliding from a fling or a focus scroll; otherwise the action would keep
    // moving it against the finger.
    m_mapLayer->stopActionByTag(kScrollActionTag);
    return true;
}

void PassManageView::onTouchMoved(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    const float candidate = m_mapLayer->getPositionY() + touch->getDelta().y;
    // m_moved is tested before this event updates it, so the event that crosses the threshold does
    // not move the map yet. A step beyond either end is dropped, not shortened: at -5, a delta of
    // 10 leaves the map at -5.
    if (m_moved && candidate >= lowestMapY() && candidate <= 0) m_mapLayer->setPositionY(candidate);
    m_lastTouch = p;
    // Once set, m_moved lasts until the next touch begins, so a finger returning to its start does
    // not turn the drag back into a tap.
    if (std::fabs(m_touchStart.x - p.x) >= kDragThreshold ||
        std::fabs(m_touchStart.y - p.y) >= kDragThreshold)
        m_moved = true;
}

void PassManageView::onTouchEnded(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    // In a view 640 wide the limit is about 23.7, looser than the drag threshold of 17. Below a
    // width of 459 it becomes the stricter of the two.
    if (std::fabs(p.x - m_touchStart.x) < getContentSize().width / kTapWidthDivisor && !m_moved)
        onPageClicked(m_mapLayer, p);
    if (m_moved) fling(p);
    m_touching = false;
}

void PassManageView::onTouchCancelled(eng::Touch*) {
    // A cancelled touch neither taps nor flings; the map stays where the drag left it.
    m_touching = false;
}

void PassManageView::fling(const eng::Vec2& end) {
    const float dy = end.y - m_touchStart.y;
    // A drag let go in the frame it began has no measured time yet; count it as one frame, or
    // the speed below is infinite (or not a number for a purely sideways drag).
    const float duration = std::max(m_touchDuration, 1.0f / 60.0f);
    const float sign = dy > 0 ? 1.f : -1.f;
    // The average speed over the whole touch sets the distance: 300 in 0.5 seconds gives 600 * 0.6
    // * 0.6 = 216. Time spent holding still counts as well, so a pause before letting go shortens
    // the fling.
    const float distance = sign * (std::fabs(dy) / duration * 0.6f) * 0.6f;
    const float current = m_mapLayer->getPositionY();
    float target = current + distance;
    if (target > 0) target = 0;
    if (target < lowestMapY()) target = lowestMapY();
    eng::ActionInterval* move =
        eng::EaseSineOut::create(eng::MoveBy::create(kFlingTime, eng::Vec2(0, target - current)));
    // The shared tag lets onTouchBegan and showIcon stop this movement.
    move->setTag(kScrollActionTag);
    m_mapLayer->runAction(move);
}

eng::Node* PassManageView::firstFocus() const {
    if (m_focused) return m_focused;
    PassIconView* newest = nullptr;
    // The icons are in roster order, so the last open one found is the newest. The result is null
    // when no level is open.
    for (PassIconView* icon : m_icons)
        if (icon->getPassModel()->isOpen()) newest = icon;
    return newest;
}

void PassManageView::showIcon(const PassIconView* icon) {
    // An icon from another map would be measured against the wrong layer, so it is ignored, as is
    // null.
    if (!icon || icon->getParent() != m_mapLayer) return;
    const float low = getBottomBarTop(), high = getTopBarBottom();
    const float h = icon->getContentSize().height;
    // The margin shrinks on a short window so the icon always fits between the two.
    const float margin = std::max(0.0f, std::min(kFocusMargin, (high - low - h) / 2));
    const float bottom = convertToNodeSpace(icon->convertToWorldSpace(eng::Vec2(0, 0))).y, top = bottom + h;
    const float current = m_mapLayer->getPositionY();
    float goal = current;
    // An icon whose top is at 1000, with high at 900 and margin 150, lies 250 too far up, so the
    // map moves down by 250.
    if (top > high - margin)
        goal -= top - (high - margin);
    else if (bottom < low + margin)
        goal += low + margin - bottom;
    // Near the ends of the map the limit wins over the margin, so an icon there may sit closer to
    // a bar.
    goal = std::clamp(goal, std::min(lowestMapY(), 0.f), 0.f);
    // Stops the old scroll even when no new one is needed, or it could carry the visible icon out
    // of the band again.
    m_mapLayer->stopActionByTag(kScrollActionTag);
    if (goal == current) return;
    eng::ActionInterval* move = eng::EaseSineOut::create(
        eng::MoveTo::create(kFocusScrollTime, eng::Vec2(m_mapLayer->getPositionX(), goal)));
    move->setTag(kScrollActionTag);
    m_mapLayer->runAction(move);
}

void PassManageView::keyBackClicked() {
    MainScene* scene = screens::mainScene();
    // While a modal panel is open, the back key must not leave the map underneath it.
    if (scene && scene->m_modalPanelCount == 0) onBackToStartClicked();
}
