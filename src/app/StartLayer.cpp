/*
 * Builds the animated title picture with its start, settings and help buttons, and leads from it
 * to the level map. The layer serves two situations, told apart by the main scene's current id:
 * laid over an existing map at launch, or shown as the current view itself. Starting uncovers the
 * map in the first case and changes the scene in the second. What onEnter registers for touches,
 * keys, ads and page tracking is undone in onExit.
 */
#include "app/StartLayer.h"

#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "platform/Analytics.h"
#include "platform/PlatformUtil.h"
#include "screens/HelpPanel.h"
#include "screens/SetPanel.h"
#include "ui/Button.h"

namespace {

// One constant for both beginPage and endPage, so the two calls name the same page.
constexpr const char* kPageName = "StartScene";

// Returns null when the image cannot be made; callers that go on to use the sprite must check.
eng::Sprite* addSprite(eng::Node* parent, const char* file, float x, float y, int tag = -1) {
    eng::Sprite* s = eng::Sprite::create(file);
    if (!s) return nullptr;
    s->setPosition(x, y);
    parent->addChild(s, 0, tag);
    return s;
}

// The three steps must add up to no movement, or the cloud would creep away a little more on each
// loop. The left cloud goes 50 - 60 + 10 = 0, the right one 60 - 70 + 10 = 0. A missing cloud is
// skipped.
void drift(eng::Node* cloud, eng::FiniteTimeAction* a, eng::FiniteTimeAction* b, eng::FiniteTimeAction* c) {
    if (cloud) cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(a, b, c)));
}

// The named animation, or a pause of the same place in the loop when it is not loaded.
eng::FiniteTimeAction* animation(const char* name) {
    if (eng::Animation* a = eng::AnimationCache::getInstance().animationByName(name))
        return eng::Animate::create(a);
    eng::logLine("StartLayer: no animation \"%s\"", name);
    return eng::DelayTime::create(0);
}

// The position is in the backdrop's own coordinates, since the figure becomes its child. A missing
// frame costs only this figure.
void addFigure(eng::Node* back, const char* frame, float x, float y, eng::ActionInterval* loop) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) {
        eng::logLine("StartLayer: no sprite frame \"%s\"", frame);
        return;
    }
    s->setPosition(x, y);
    back->addChild(s);
    s->runAction(eng::RepeatForever::create(loop));
}

}  // namespace

StartLayer* StartLayer::create() {
    return eng::createAutoreleased<StartLayer>();
}

// Missing pictures or buttons are left out one by one and the rest of the title is still built.
bool StartLayer::init() {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;
    addChild(eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), w, h));
    setContentSize(win);
    bool wide = w > 640;

    eng::Sprite* back = addSprite(this, "ui/start_back.png", w / 2, h / 2);
    addClouds(w, h, wide);
    // Figures and the plate behind the start button hang on the backdrop, so without it they are
    // left out too.
    if (back) {
        addFigures(back);
        addSprite(back, "ui/start_btn_back.png", 395, 557);
    }
    addSprite(this, getSpritePathByKey("game_name"), w / 2, h / 2 + 350);

    if (ui::Button* start =
            addButton("ui/start.png", "ui/start_pressed.png", w / 2 + 10, h / 2 - 118, kStartTag)) {
        start->setHandler([this](ui::Button*) { onStartBtnClicked(); });
        // Squashes and stretches in turn, 1.05 by 0.95 and then 0.95 by 1.05, over a 2.4 second
        // loop.
        start->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(1.2f, 1.05f, 0.95f), eng::ScaleTo::create(1.2f, 0.95f, 1.05f))));
    }
    if (ui::Button* set =
            addButton("ui/setting_btn.png", "ui/setting_btn_pressed.png", w / 2 - 250, h / 2 - 250, kSetTag))
        set->setHandler([this](ui::Button*) { onSetBtnClicked(); });
    if (ui::Button* help =
            addButton("ui/help_btn.png", "ui/help_btn_pressed.png", w / 2 + 220, h / 2 - 250, kHelpTag))
        help->setHandler([this](ui::Button*) { onHelpBtnClicked(); });

    float grassScale = wide ? 1.0f : 0.8f;
    // Each grass sprite is anchored at its own bottom corner, so scaling to 0.8 on a narrow window
    // keeps it tight against the screen edge.
    if (eng::Sprite* left = addSprite(this, "ui/grass_left.png", 0, 0, kGrassLeftTag)) {
        left->setAnchorPoint(eng::Vec2(0, 0));
        left->setScale(grassScale);
    }
    if (eng::Sprite* right = addSprite(this, "ui/grass_right.png", w, 0, kGrassRightTag)) {
        right->setAnchorPoint(eng::Vec2(1, 0));
        right->setScale(grassScale);
    }
    // During MainScene::init this already works, because the pointer is set and the bar was added
    // before the title is created.
    if (MainScene::s_theScene) MainScene::s_theScene->hideUILayer();
    return true;
}

// On a window of 640 or less the two side clouds start 32 units further out, covering less of the
// picture. Each drift loop takes 6 + 8 + 2 = 16 seconds.
void StartLayer::addClouds(float w, float h, bool wide) {
    eng::Sprite* leftUp = addSprite(this, "ui/cloud_left_up.png", 138, h / 2 + 300, kCloudLeftUpTag);
    eng::Sprite* left = addSprite(this, "ui/cloud_left.png", wide ? 0 : -32, h / 2 + 260, kCloudLeftTag);
    eng::Sprite* right =
        addSprite(this, "ui/cloud_right.png", wide ? w : w + 32, h / 2 + 280, kCloudRightTag);
    drift(left, eng::MoveBy::create(6, eng::Vec2(50, 0)), eng::MoveBy::create(8, eng::Vec2(-60, 0)),
          eng::MoveBy::create(2, eng::Vec2(10, 0)));
    drift(leftUp, eng::MoveBy::create(6, eng::Vec2(15, 0)), eng::MoveBy::create(8, eng::Vec2(-15, 0)),
          eng::DelayTime::create(2));
    drift(right, eng::MoveBy::create(6, eng::Vec2(60, 0)), eng::MoveBy::create(8, eng::Vec2(-70, 0)),
          eng::MoveBy::create(2, eng::Vec2(10, 0)));
}

void StartLayer::addFigures(eng::Node* back) {
    addFigure(back, "hongguaiwu_1_4.png", 328, 733,
              eng::Sequence::create(eng::DelayTime::create(0.6f), animation("red_monster_animation"),
                                    eng::DelayTime::create(0.5999999f)));
    addFigure(back, "lvguaiwu_1.png", 513, 803,
              eng::Sequence::create(eng::DelayTime::create(0.6f), animation("blue_monster_animation"),
                                    eng::DelayTime::create(-0.00000024f)));
    // The hero moves at once and rests afterwards, while the other two figures wait 0.6 seconds
    // first, so they do not all start together.
    addFigure(back, "zhujiao_1.png", 356, 727,
              eng::Sequence::create(animation("hero_animation"), eng::DelayTime::create(1.4f)));
}

// Returns null without a normal image, which is why handlers are attached only after a check.
// Buttons sit at z 1, over the pictures at 0 and under the panels at 3.
ui::Button* StartLayer::addButton(const char* normal, const char* pressed, float x, float y, int tag) {
    eng::Sprite* n = eng::Sprite::create(normal);
    if (!n) return nullptr;
    ui::Button* b = ui::Button::create(n, eng::Sprite::create(pressed), nullptr);
    b->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    b->setPosition(x, y);
    b->setTouchPriority(kButtonPriority);
    b->m_clickSound = 2;
    addChild(b, 1, tag);
    return b;
}

// Null for a button that could not be built; the cast relies on these tags being used for buttons
// alone.
ui::Button* StartLayer::getButton(ButtonTag tag) const {
    return static_cast<ui::Button*>(getChildByTag(tag));
}

void StartLayer::onEnter() {
    eng::Node::onEnter();
    eng::Director* d = eng::Director::getInstance();
    d->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true, true);
    d->getKeypadDispatcher()->addDelegate(this);
    if (GameConfig::shareConfig()->getIsInReview()) PlatformUtil::openStartLayerAd();
    Analytics::getInstance()->beginPage(kPageName);
}

// Own registrations are undone before the base class leaves the stage. Each dispatcher must be
// left here, or it would go on holding a layer that is no longer shown.
void StartLayer::onExit() {
    eng::Director* d = eng::Director::getInstance();
    d->getTouchDispatcher()->removeDelegate(static_cast<eng::TargetedTouchDelegate*>(this));
    d->getKeypadDispatcher()->removeDelegate(this);
    if (GameConfig::shareConfig()->getIsInReview()) PlatformUtil::closeStartLayerAd();
    Analytics::getInstance()->endPage(kPageName);
    eng::Node::onExit();
}

void StartLayer::onStartBtnClicked() {
    MainScene* scene = MainScene::s_theScene;
    if (!scene) return;
    // At launch the id is kSceneMap, because MainScene::init shows the map before it adds the
    // title.
    if (scene->m_currentSceneId != MainScene::kSceneTitle) {
        // At start the title lies over the map: uncover it, no scene change.
        scene->showUILayer();
        // Last step on purpose: it may destroy this layer, so no member may be used after it.
        removeFromParent();
    } else {
        // This removes the title as the old view, so here too nothing of the layer may be touched
        // afterwards.
        scene->changeScene(MainScene::kSceneMap, screenFactory::createMap(true));
    }
}

// Accepts null, so the click handlers can pass on a panel that failed to build.
void StartLayer::openPanel(eng::Node* panel) {
    if (!panel) return;
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(panel, 3);
}

// While either is open, Back does nothing on the title.
void StartLayer::onSetBtnClicked() {
    SetPanel* panel = SetPanel::create(kButtonPriority);
    if (panel) panel->setTakesBack(false);
    openPanel(panel);
}
void StartLayer::onHelpBtnClicked() {
    HelpPanel* panel = HelpPanel::create(kButtonPriority);
    if (panel) panel->setTakesBack(false);
    openPanel(panel);
}

// The first press shows a toast and arms m_backPressed; a second one before the timer clears it
// ends the game. After kBackWindow the next press counts as a first one again. An open modal panel
// makes the press do nothing, so it does not arm the flag either.
void StartLayer::keyBackClicked() {
    MainScene* scene = MainScene::s_theScene;
    if (scene && scene->m_modalPanelCount != 0) return;
    if (m_backPressed) {
        // Reported before the director is told to end.
        Analytics::getInstance()->applicationEnd();
        eng::Director::getInstance()->end();
        return;
    }
    PlatformUtil::toast(getTextByKey("click_again_tip"));
    m_backPressed = true;
    scheduleOnce([this](float) { m_backPressed = false; }, kBackWindow, "back_pressed");
}
