// The map's theme clouds: what a closed theme still needs, its early opening for stones, and
// the opening animation that clears the cloud.
#include <algorithm>

#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "screens/PassIconView.h"
#include "screens/PassManageView.h"
#include "screens/ScreenKit.h"
#include "screens/SpriteNumber.h"
#include "screens/ThemeOpening.h"
#include "ui/Button.h"
#include "ui/Dialog.h"
#include "ui/ShadowLabel.h"

// Looks the cloud up by tag on each call instead of keeping a pointer, because the opening
// animation removes the cloud by itself. Callers must expect null.
eng::Node* PassManageView::getCloud(int theme) const {
    const ThemeOpening* t = ThemeOpening::forTheme(theme);
    return t ? m_mapLayer->getChildByTag(t->cloudTag) : nullptr;
}

eng::Rect PassManageView::getCloudCardBox(const eng::Node* cloud) const {
    // The box starts as the drawn card, x 148 to 620 and y 298 to 452 in the cloud's coordinates,
    // and grows wherever a child sticks out. A wide "Need N stars" row therefore counts as part of
    // the card.
    float minX = kCloudCard.getMinX(), minY = kCloudCard.getMinY();
    float maxX = kCloudCard.getMaxX(), maxY = kCloudCard.getMaxY();
    for (const eng::Node* part : cloud->getChildren()) {
        const eng::Rect r = part->getBoundingBox();
        minX = std::min(minX, r.getMinX());
        minY = std::min(minY, r.getMinY());
        maxX = std::max(maxX, r.getMaxX());
        maxY = std::max(maxY, r.getMaxY());
    }
    // Converting just two opposite corners is enough as long as neither the cloud nor its parents
    // are rotated.
    const eng::Vec2 lo = convertToNodeSpace(cloud->convertToWorldSpace(eng::Vec2(minX, minY)));
    const eng::Vec2 hi = convertToNodeSpace(cloud->convertToWorldSpace(eng::Vec2(maxX, maxY)));
    return eng::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// Centring the focused level can leave the card of the cloud just above it under the top bar
// (or, for a cloud below, under the wood): the map moves on until the card is clear, as far as
// the focused level stays clear of the bars too and the map's edges allow.
void PassManageView::keepCloudCardsClear() {
    if (!m_focused) return;
    const float top = getTopBarBottom() - kCardGap;
    const float bottom = getBottomBarTop() + kCardGap;
    for (int theme = 2; theme <= 4; ++theme) {
        const eng::Node* cloud = getCloud(theme);
        if (!cloud) continue;
        // Boxes and map position are read again for each theme, since a shift made for one cloud
        // moves the others and the focused icon too.
        const eng::Rect card = getCloudCardBox(cloud);
        if (card.getMaxY() <= 0 || card.getMinY() >= getContentSize().height) continue;  // not shown
        const float mapY = m_mapLayer->getPositionY();
        const eng::Rect icon = m_focused->getBoundingBox();
        const float iconMin = mapY + icon.getMinY(), iconMax = mapY + icon.getMaxY();
        float shift = 0;
        // A negative shift moves the map down. With top 900, a card reaching 960, bottom 120 and
        // the icon's lower edge at 450, the shift is max(-60, -330) = -60. Were the icon's edge at
        // 150, it would be max(-60, -30) = -30, stopping the icon at the bottom bar. The outer min
        // gives 0 when the icon has no room left. The other branch mirrors this upwards.
        if (card.getMaxY() > top)
            shift = std::min(0.f, std::max(top - card.getMaxY(), bottom - iconMin));
        else if (card.getMinY() < bottom)
            shift = std::max(0.f, std::min(bottom - card.getMinY(), top - iconMax));
        if (shift != 0) scrollTo(mapY + shift);
    }
}

void PassManageView::buildCloud(int theme) {
    const ThemeOpening* t = ThemeOpening::forTheme(theme);
    GameThemeManager* themes = Singleton<GameThemeManager>::getInstance();
    // A theme can be open already and still wait for its opening animation; it gets a cloud once
    // more so that there is something to clear.
    const bool toAnimate = themes->getOpenAnimationToRun() == theme;
    if (!t || (themes->isThemeOpened(theme) && !toAnimate)) return;

    eng::Node* cloud = screens::image("ui/cloud_1.png");
    const eng::Size mapSize = m_mapLayer->getContentSize();
    cloud->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The offset counts from the centre of the map, as the level positions in addIcons do.
    cloud->setPosition(eng::Vec2(mapSize.width / 2, mapSize.height / 2) + t->cloudOffset);
    m_mapLayer->addChild(cloud, 0, t->cloudTag);
    const eng::Size cs = cloud->getContentSize();

    // With 30 stars required and 24 owned, 6 are missing; with 35 owned the result is held at 0
    // and no row is built.
    const int missing =
        std::max(0, themes->getRequireStars(theme) - Singleton<GamePlayer>::getInstance()->getStars());
    // "Need N stars" only while stars are missing: a cloud that is opening says nothing.
    if (missing > 0) {
        eng::Node* row = eng::Node::create();
        std::vector<eng::Node*> parts = {screens::localizedImage("open_require"),
                                         SpriteNumber::create("ui/pass_digit", missing),
                                         screens::localizedImage("open_require_stars")};
        // Lays the parts side by side, x being the running width. Parts 100, 40 and 120 wide start
        // at 0, 100 and 140 and make a row of 260. A part that could not be created takes no
        // space.
        float x = 0;
        for (eng::Node* part : parts) {
            if (!part) continue;
            part->setAnchorPoint(eng::Vec2(0, 0));
            part->setPosition(x, 0);
            x += part->getContentSize().width;
            row->addChild(part);
        }
        // The row is a plain node that does not measure its children, so it needs an explicit size
        // for the centre anchor to work.
        row->setContentSize(eng::Size(x, parts[0]->getContentSize().height));
        row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        row->setPosition(cs.width / 2, 350);
        cloud->addChild(row, 0, kRequireRowTag);
    }

    if (ui::Button* unlock = screens::button("ui/unlock_btn.png", "", -1)) {
        unlock->setPosition(410, 397);
        unlock->setHandler([this](ui::Button* b) { onUnlockBtnClicked(b); });
        // The tag ties the button to its theme: onUnlockBtnClicked gets the theme from it, and
        // openNextTheme finds the button by it.
        cloud->addChild(unlock, 1, t->unlockTag);
    }
    // Must follow addChild, because runCloudOpening finds the cloud through its tag on the map
    // layer.
    if (toAnimate) runCloudOpening(theme);
}

// Waits half a second, plays the cloud animation if it is cached, then removes the cloud. Without
// the animation the cloud still goes after the delay. When there is no cloud, it returns before
// the pending request is reset.
void PassManageView::runCloudOpening(int theme) {
    eng::Node* cloud = getCloud(theme);
    if (!cloud) return;
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(0.5f)};
    if (eng::Animation* anim = eng::AnimationCache::getInstance().animationByName("cloud_animation"))
        if (eng::Animate* animate = eng::Animate::create(anim)) steps.push_back(animate);
    // The callback works on the node it is handed and captures nothing, so it does not depend on
    // this view.
    steps.push_back(eng::CallFuncN::create([](eng::Node* n) { n->removeFromParentAndCleanup(true); }));
    eng::Sequence* seq = eng::Sequence::create(steps);
    seq->setTag(kCloudActionTag);
    cloud->runAction(seq);
    // The request is reset as the sequence starts, not when it ends, so a map built while it runs
    // does not take it for still pending.
    Singleton<GameThemeManager>::getInstance()->resetOpenAnimationToRun();
}

void PassManageView::onUnlockBtnClicked(ui::Button* button) {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const ThemeOpening* t = ThemeOpening::forUnlockTag(button ? button->getTag() : 0);
    const int theme = t ? t->theme : 0;
    const bool allowed = t && ThemeOpening::canOpenEarly(theme);
    // Stored before the dialog appears, because openNextTheme reads the choice from the roster and
    // not from the button. Storing 0 for a refused click wipes an earlier choice.
    roster->setEarlyOpenTheme(allowed ? theme : 0);
    if (!allowed) return;

    const std::string message = screens::textWithInts("open_theme_tip", {ThemeOpening::priceOf(theme)});
    ImageButton* ok = ImageButton::btnWithImage("ui/button.png", Dialog::kButtonPriority);
    if (!ok) return;
    if (ui::ShadowLabel* label =
            screens::shadowLabel(getTextByKey("early_open"), 30, eng::Color3B(64, 98, 14),
                                 eng::Color3B(150, 252, 111), 2.0f, 225, 1)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(ok->getContentSize().width / 2, ok->getContentSize().height / 2 + 3);
        ok->addChild(label, 1);
    }
    Dialog* dialog = Dialog::dialogWithMessage(message.c_str(), 0, ok, nullptr, nullptr, 1, 0);
    if (!dialog) return;
    // The callback holds its own copy of this reference, so the view still exists when the player
    // confirms, even if it has left the scene meanwhile.
    eng::RefPtr<PassManageView> keep(this);
    dialog->showModal([keep] { keep->openNextTheme(); }, nullptr, nullptr, true);
}

// Carries out the opening chosen in onUnlockBtnClicked. Price and stones are read here, at the
// moment of confirming, because the balance may have changed while the dialog was up.
void PassManageView::openNextTheme() {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const ThemeOpening* t = ThemeOpening::forTheme(roster->getEarlyOpenTheme());
    if (!t) return;
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    const int price = ThemeOpening::priceOf(t->theme);
    // Having exactly the price is enough: at a price of 50, 49 stones are refused and 50 go
    // through.
    if (player->getStones() < price) {
        eng::logLine("PassManageView: %d stones are too few to open theme %d (price %d)", player->getStones(),
                     t->theme, price);
        // The dialog offered the opening: say why it did not happen, and where stones come from.
        if (MainScene* scene = screens::mainScene())
            scene->addNotifyMessage(
                screens::textWithInts("open_theme_short_tip", {price, player->getStones()}),
                eng::Color3B(255, 255, 255));
        // The shop panel needs a button to take its origin from. If the cloud or its button has
        // gone, the player gets the message alone.
        eng::Node* cloud = getCloud(t->theme);
        if (auto* unlock = dynamic_cast<ui::Button*>(cloud ? cloud->getChildByTag(t->unlockTag) : nullptr))
            onShopBtnClicked(unlock);
        return;
    }
    // The stones, the theme and its first level are saved together.
    const bool bought = player->buy(price, [&] {
        Singleton<GameThemeManager>::getInstance()->unlockTheme(t->theme);
        runCloudOpening(t->theme);
        if (GamePass* first = roster->getPassModel(t->firstPass)) first->openPass();
    });
    // Purchases are reported only after buy succeeds, so a failed one leaves no trace in the
    // statistics.
    if (!bought) return;
    Analytics::getInstance()->buy(t->buyItem, 1, price);
    Analytics::getInstance()->event(t->eventName);
}
