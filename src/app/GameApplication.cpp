/*
 * Brings the game up and carries the app's background state to the frame loop, the sound and the
 * analytics. The host calls initialize first, then the launch step, which sets the design
 * resolution, installs the hooks, screens and keys, and only then builds and runs the loading
 * scene. The hooks look up the main scene at each call, so they can be installed before that scene
 * exists.
 */
#include "app/GameApplication.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "action/EventDispatcher.h"
#include "app/KeyShortcuts.h"
#include "app/MainScene.h"
#include "app/PreScene.h"
#include "app/SaveNotice.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/time/Scheduler.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "screens/CounterLayer.h"
#include "screens/ScreenInstall.h"

GameApplication* GameApplication::sharedApplication() {
    static GameApplication s_app;
    return &s_app;
}

void GameApplication::initialize() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // By default, writing to a socket or pipe whose other end has closed kills the process;
    // ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Listener ids start at 1, so 0 means none is registered yet, and a repeated call adds no
    // second listener. The handler runs in the dispatcher's next update, not at the moment the
    // event is posted.
    if (m_memoryListener == 0)
        m_memoryListener =
            EventDispatcher::sharedDispatcher()->addListener(kMemoryWarningEvent, [](int, void*, int) {
                eng::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
                eng::TextureCache::getInstance().removeUnusedTextures();
            });
}

void GameApplication::installShellHooks() {
    PassViewHooks& hooks = PassViewHooks::get();
    hooks.addUIWidget = [](eng::Node* node, int z) {
        // Does nothing while there is no main scene; the node is then not attached here.
        if (MainScene::s_theScene) MainScene::s_theScene->addUIWidget(node, z);
    };
    hooks.modalPanelCount = [] {
        return MainScene::s_theScene ? MainScene::s_theScene->m_modalPanelCount : 0;
    };
    hooks.createCounterLayer = [](int priority, std::function<void()> done) -> eng::Node* {
        CounterLayer* layer = CounterLayer::create(priority);
        // The callback is moved into the layer. When no layer could be made, it is dropped
        // uncalled and the caller gets null.
        if (layer) layer->setCompletion(std::move(done));
        return layer;
    };
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // Derived from the frame size, so the host must have set that on the director before the
    // launch step runs.
    eng::Size design = eng::Director::designSizeForFrame(director->getFrameSize());
    director->setDesignResolutionSize(design.width, design.height);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);

    Analytics* analytics = Analytics::getInstance();
    // Keeps a repeated launch from scheduling the same analytics object twice.
    if (!director->getScheduler()->isUpdateScheduled(analytics))
        director->getScheduler()->scheduleUpdate(analytics, 0, false);
    analytics->start(GD_ANALYTICS_APP_KEY, GD_CHANNEL);
    saveNotice::install();

    // Levels are built by the level view; the main scene shows them and hosts its panels.
    PassView::registerFactory();
    installShellHooks();
    // The level map and the panels around a level.
    installScreens();
    // Keys and a gamepad reach every screen's buttons.
    installKeyShortcuts();
    // Rewards a killed run had not yet credited.
    PlatformUtil::resumePendingCredits();

    PreScene* scene = PreScene::create();
    if (!scene) {
        eng::logLine("GameApplication: the loading scene could not be built");
        return false;
    }
    // Comes last, so everything installed above is in place before the first scene runs.
    director->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    MusicEffectUtil::pauseBackgroundMusic();
    MusicEffectUtil::pauseAllSounds();
    Analytics::getInstance()->applicationDidEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    MusicEffectUtil::resumeBackgroundMusic();
    MusicEffectUtil::resumeAllSounds();
    Analytics::getInstance()->applicationWillEnterForeground();
    PlatformUtil::checkAdWallScore();
}
