/*
 * Keeps one view on screen at a time and layers panels, notices and flying gain tips over it.
 * changeScene drops the old view, centres the new one at z 0 and then applies music, ad and tip
 * rules chosen by the pair of old and new ids; reInitScene makes the same swap without those
 * rules. Coin and stone gains wait in m_pendingTips until the next update, and the bar's counters
 * are told of them when the tip's animation ends. Nodes built during init already look the scene
 * up through s_theScene, so create publishes it first.
 */
#include "app/MainScene.h"

#include <cstdio>

#include "app/SaveNotice.h"
#include "app/ScreenFactory.h"
#include "app/StartLayer.h"
#include "config/ConfigTables.h"
#include "config/GameConfig.h"
#include "config/LuaWrapper.h"
#include "config/SystemUtil.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/action/Visibility.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/SoundOutput.h"
#include "screens/NotifyLayer.h"
#include "screens/TipNode.h"
#include "screens/UILayer.h"
#include "ui/StrokeLabel.h"
#include "ui/WidthResolution.h"

MainScene* MainScene::s_theScene = nullptr;

namespace {

// Both keys live in the player's store; changing either string would bring its one-time tip back
// for players who have already had it.
constexpr const char* kTipSToMKey = "isShowTipSToM";
constexpr const char* kTipPToMKey = "isShowTipPToM";
constexpr int kRetryTipPriority = -80;
constexpr int kPanelZ = 40;

UserDefultUtil* store() {
    return Singleton<UserDefultUtil>::getInstance();
}

// The level view arrives as its model-side interface; on screen it is a node.
eng::Node* asNode(IPassView* view) {
    // Null when the view is not also a node, so callers must test the result.
    return dynamic_cast<eng::Node*>(view);
}

// A function-local static, so a toast may arrive before anything else here has run; init shows the
// list and empties it.
std::vector<std::string>& earlyToasts() {
    static std::vector<std::string> s_toasts;
    return s_toasts;
}

}  // namespace

MainScene* MainScene::create() {
    MainScene* scene = new MainScene();
    // Set before init, because StartLayer::create, called from there, hides the top bar through
    // this pointer.
    s_theScene = scene;
    if (!scene->init()) {
        s_theScene = nullptr;
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

MainScene::MainScene() = default;

MainScene::~MainScene() {
    // Clears the pointer only if it is still this scene's, so a late destruction cannot unhook a
    // newer scene.
    if (s_theScene == this) s_theScene = nullptr;
}

bool MainScene::init() {
    if (!eng::Scene::init()) return false;
    m_notifyLayer = NotifyLayer::create();
    m_notifyLayer->setAnchorPoint(eng::Vec2());
    m_notifyLayer->setPosition(0, 0);
    addChild(m_notifyLayer, kNotifyZ);

    m_widgets = eng::Node::create();
    m_widgets->setAnchorPoint(eng::Vec2());
    m_widgets->setPosition(0, 0);
    addChild(m_widgets, kWidgetZ);

    // The tag is how getUILayer finds the bar again. Its z of 41 keeps it over the tip panels at
    // 40.
    if (UILayer* bar = UILayer::create()) m_widgets->addChild(bar, kUILayerZ, UILayer::kTag);

    // The lambda captures nothing and reads s_theScene at each call, so it may outlive this scene.
    // A level view that arrives when there is no scene is discarded instead of shown.
    PassViewFactory::setPresenter([](IPassView* view, bool rebuild) {
        eng::Node* node = asNode(view);
        if (!node) return;
        if (!s_theScene) {
            view->discard();
            return;
        }
        if (rebuild)
            s_theScene->reInitScene(kScenePlay, node);
        else
            s_theScene->changeScene(kScenePlay, node);
    });

    // The id is still kSceneNone here, so the switch rules fall to their last branch and just
    // start the map music. The title then lies over the map while the id stays kSceneMap, which
    // StartLayer relies on to tell this case from a real title view.
    changeScene(kSceneMap, screenFactory::createMap(true));
    if (StartLayer* title = StartLayer::create()) addChild(title, kWidgetZ);
    for (const std::string& text : earlyToasts()) addNotifyMessage(text, eng::Color3B(255, 255, 255));
    earlyToasts().clear();
    saveNotice::showPending();
    return true;
}

void MainScene::showToast(const std::string& text) {
    if (s_theScene)
        s_theScene->addNotifyMessage(text, eng::Color3B(255, 255, 255));
    else
        earlyToasts().push_back(text);
}

void MainScene::showViewTip(eng::Node* tip) {
    if (!tip) return;
    addUIWidget(tip, kPanelZ);
    m_viewTip = tip;
}

// Safe to call with no view or tip. m_viewTip holds a reference, so the parent test is valid even
// after the player has closed the tip and it has left the tree.
void MainScene::removeCurrentView() {
    // The tip speaks of the view it came with: it leaves with it, closed or not.
    if (m_viewTip && m_viewTip->getParent()) m_viewTip->removeFromParentAndCleanup(true);
    m_viewTip = nullptr;
    if (!m_currentView) return;
    eng::logDebug("before change scene count = %d", static_cast<int>(m_currentView->getReferenceCount()));
    m_currentView->removeFromParentAndCleanup(true);
    m_currentView = nullptr;
}

void MainScene::showView(eng::Node* view) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    m_currentView = view;
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(win.width / 2, win.height / 2);
    addChild(view, 0);
}

// A null view leaves the old one in place, with its id and music.
void MainScene::changeScene(int id, eng::Node* view) {
    if (!view) {
        eng::logLine("changeScene: no view for scene %d", id);
        return;
    }
    // Without this, removeCurrentView would detach the very view about to be shown and could free
    // it.
    if (m_currentView == view) return;
    removeCurrentView();
    showView(view);
    // The rules compare the old id with the new one, so the member is updated after them. They
    // also run after removeCurrentView, which would otherwise take away the tip they have just put
    // up.
    if (id != m_currentSceneId) {
        applySwitchRules(id);
        m_currentSceneId = id;
    }
    PlatformUtil::checkAdWallScore();
    eng::logDebug("changed scene count = %d", static_cast<int>(view->getReferenceCount()));
}

// Title and map share one track, so between these two a track already playing is left to run on.
// Coming back from play, the level's track has to be replaced, so music is started regardless.
void MainScene::applySwitchRules(int id) {
    int latest = Singleton<GamePassManager>::getInstance()->getLatestPassId();
    bool musicPlaying = MusicEffectUtil::isBackgroundMusicPlaying();
    if (m_currentSceneId == kSceneMap && id == kSceneTitle) {
        if (!musicPlaying) playBackgroundMusic(kSceneTitle);
        PlatformUtil::requestAd(1);
    } else if (m_currentSceneId == kSceneTitle && id == kSceneMap) {
        if (!musicPlaying) playBackgroundMusic(kSceneMap);
        // Offered once per store, from a latest level of 5 upwards. The flag is written and
        // flushed before the panel is built.
        if (!store()->getBoolForKey(kTipSToMKey, false) && latest > 4) {
            store()->setBoolForKey(kTipSToMKey, true);
            UserDefultUtil::flush();
            showViewTip(screenFactory::createRetryTip(kRetryTipPriority));
        }
        PlatformUtil::requestAd(2);
    } else if (m_currentSceneId == kScenePlay && id == kSceneMap) {
        PlatformUtil::requestAd(2);
        playBackgroundMusic(kSceneMap);
        // At 15, 30 or 45 the tip is held back and its flag stays unset, so a later return still
        // offers it: nothing at 15, then the tip at 16.
        bool themeEnd = latest == 15 || latest == 30 || latest == 45;
        if (!store()->getBoolForKey(kTipPToMKey, false) && !themeEnd) {
            store()->setBoolForKey(kTipPToMKey, true);
            UserDefultUtil::flush();
            showViewTip(screenFactory::createRetryTip(kRetryTipPriority));
        }
    } else {
        // Covers the first view after start and each entry into play.
        playBackgroundMusic(id);
    }
}

// Unlike changeScene it accepts the current view again: the view is detached and put back, which
// the extra reference makes possible.
void MainScene::reInitScene(int id, eng::Node* view) {
    if (!view) {
        eng::logLine("reInitScene: no view for scene %d", id);
        return;
    }
    eng::RefPtr<eng::Node> keep(view);  // the new view may be the old one
    removeCurrentView();
    showView(view);
    m_currentSceneId = id;
    eng::logDebug("changed scene count = %d", static_cast<int>(view->getReferenceCount()));
}

void MainScene::addUIWidget(eng::Node* widget, int z) {
    if (!widget) return;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    widget->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    widget->setPosition(win.width / 2, win.height / 2);
    m_widgets->addChild(widget, z);
}

UILayer* MainScene::getUILayer() const {
    // The cast relies on the bar being the child with this tag. init carries on without a bar, so
    // callers check for null.
    return static_cast<UILayer*>(m_widgets->getChildByTag(UILayer::kTag));
}

void MainScene::showUILayer() {
    if (UILayer* bar = getUILayer()) bar->setVisible(true);
}

void MainScene::hideUILayer() {
    if (UILayer* bar = getUILayer()) bar->setVisible(false);
}

void MainScene::addNotifyMessage(const std::string& text, const eng::Color3B& color) {
    m_notifyLayer->addMessage(text.c_str(), color);
}

void MainScene::addAnnouncement(eng::Node* node) {
    m_notifyLayer->setAnnouncement(node);
}

// The play music depends on the current level, so the level must be chosen before this is called
// with kScenePlay. Ids other than the three screens change nothing.
void MainScene::playBackgroundMusic(int id) {
    if (id == kSceneTitle || id == kSceneMap) {
        MusicEffectUtil::playBackgroundMusic("theme_music", true);
        return;
    }
    if (id != kScenePlay) return;
    // Only a volume above zero is set to 0.8; one at zero stays silent.
    if (GameConfig::shareConfig()->getIsBackgroundMusicOn() &&
        MusicEffectUtil::output().getBackgroundMusicVolume() > 0)
        MusicEffectUtil::output().setBackgroundMusicVolume(0.8f);
    int passId = Singleton<GamePassManager>::getInstance()->getCurrentPassId();
    int theme =
        LuaWrapper::fastCallLuaFunc<int>(STPassConfigure::m_L, STPassConfigure::m_keyTheme_Id, "i", passId);
    static const char* const kThemeMusic[] = {"sea_music", "desert_music", "forest_music", "snow_music"};
    // Themes count from 1: theme 3 reads index 2, forest_music. A theme outside 1 to 4 leaves the
    // current track alone.
    if (theme >= 1 && theme <= 4) MusicEffectUtil::playBackgroundMusic(kThemeMusic[theme - 1], true);
}

// Losses and zero changes make no tip. The tip is only queued here, and the list's reference keeps
// it alive until update starts it.
void MainScene::onPlayerInfoChange(const char* key, int delta) {
    if (delta <= 0 || !key) return;
    std::string kind = key;
    // The parentheses matter: without them the number would join only the "+" branch and a coin
    // gain of 5 would read "x" instead of "x5".
    std::string text = (kind == "stone" || kind == "coin" ? "x" : "+") + std::to_string(delta);
    ui::StrokeLabel* label =
        ui::StrokeLabel::create(text.c_str(), systemUtil::getFontName().c_str(), 10 * kWidthResolution,
                                eng::Color3B(237, 112, 0), eng::Color3B(255, 255, 255), 1);
    if (!label) return;
    if (TipNode* tip = TipNode::create(kind, delta, label)) m_pendingTips.emplace_back(tip);
}

void MainScene::onCoinsChange(int delta) {
    onPlayerInfoChange("coin", delta);
}
void MainScene::onStonesChange(int delta) {
    onPlayerInfoChange("stone", delta);
}

void MainScene::onEnter() {
    eng::Scene::onEnter();
    scheduleUpdate();
    // Gains are reported to this scene only between onEnter and onExit, which removes it again.
    Singleton<GamePlayer>::getInstance()->addView(this);
}

void MainScene::onExit() {
    unscheduleUpdate();
    Singleton<GamePlayer>::getInstance()->removeView(this);
    eng::Scene::onExit();
}

void MainScene::update(float) {
    if (!m_pendingTips.empty()) startPendingTips();
}

// The list is swapped out first, so a gain queued during the loop waits for the next update
// instead of changing the vector being walked. Three gains start at 0, 0.4 and 0.8 seconds; each
// runs 0.6, so neighbours overlap a little. The 1.1 step is the whole length of the rising tip.
void MainScene::startPendingTips() {
    std::vector<eng::RefPtr<TipNode>> tips;
    tips.swap(m_pendingTips);
    float delay = 0;
    for (auto& tip : tips) {
        startTip(tip.get(), delay);
        delay += tip->getAmount() > 0 ? 0.4f : 1.1f;
    }
}

void MainScene::startTip(TipNode* tip, float delay) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    tip->setPosition(0.5f * win.width, 0.6f * win.height);
    // Hidden at once: the hide below only runs in the next frame, after this one is drawn.
    tip->setVisible(false);
    // From here the scene owns the tip; the batch in startPendingTips lets go of it on return.
    addChild(tip, kTipZ);
    auto end = eng::CallFuncN::create([this](eng::Node* n) { onTipEnd(n); });
    if (tip->getAmount() > 0) {
        bool stone = tip->getType() == "stone";
        UILayer* bar = getUILayer();
        eng::Node* icon = bar ? (stone ? bar->getStonesIcon() : bar->getCoinsIcon()) : nullptr;
        // With no bar or icon the target is the tip's own place, so it shrinks on the spot and
        // still ends normally.
        eng::Vec2 target = icon ? icon->getPosition() : tip->getPosition();
        // Both variants last 0.4 seconds, like the move beside them, and end at 2.0 x 0.6 = 1.2. A
        // stone holds its size for the first 0.08. The cast gives the two branches a common type.
        eng::FiniteTimeAction* scale =
            stone ? static_cast<eng::FiniteTimeAction*>(eng::Sequence::create(
                        eng::ScaleTo::create(0.08f, 2.0f), eng::ScaleBy::create(0.32f, 0.6f)))
                  : eng::ScaleBy::create(0.4f, 0.6f);
        eng::ActionInterval* flight = eng::Spawn::create(eng::MoveTo::create(0.4f, target), scale);
        const char* effect = stone ? "get_stones_effect" : "get_coins_effect";
        // The end callback comes last because it removes the tip that runs this sequence.
        tip->runAction(eng::Sequence::create(
            eng::Hide::create(), eng::DelayTime::create(delay), eng::Show::create(),
            eng::ScaleTo::create(0.2f, 2.0f), eng::EaseExponentialIn::create(flight),
            eng::CallFunc::create([effect] { MusicEffectUtil::playEffect(effect, false); }), end));
    } else {
        // Rises 80 units while doubling in size, then rests 0.7 seconds before it goes.
        eng::Vec2 up = tip->getPosition() + eng::Vec2(0, 80);
        tip->runAction(eng::Sequence::create(
            eng::Hide::create(), eng::DelayTime::create(delay), eng::Show::create(),
            eng::Spawn::create(eng::MoveTo::create(0.4f, up), eng::ScaleBy::create(0.4f, 2.0f)),
            eng::DelayTime::create(0.7f), end));
    }
}

// Attached only to TipNodes by startTip, hence the plain cast. Type and amount are read before the
// removal, which may free the tip; without a bar it is still removed.
void MainScene::onTipEnd(eng::Node* node) {
    TipNode* tip = static_cast<TipNode*>(node);
    UILayer* bar = getUILayer();
    if (bar && tip->getType() == "coin") bar->updateCoins(true, tip->getAmount());
    if (bar && tip->getType() == "stone") bar->updateStones(true, tip->getAmount());
    tip->removeFromParentAndCleanup(true);
}
