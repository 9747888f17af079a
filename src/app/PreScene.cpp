/*
 * Shows a loading picture, prepares resources and remote parameters behind it, and fades to the
 * main scene. init starts both jobs: a load step delayed by 0.1 seconds, and a request whose
 * answer is written into m_remoteResult, where -1 means none yet. update checks both every frame
 * and calls finish when neither holds it back.
 */
#include "app/PreScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "action/AnimatePacker.h"
#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"

namespace {

const char* const kAnimationPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                                       "animation/snow_animation.xml", "animation/desert_animation.xml",
                                       "animation/forest_animation.xml"};

// The pattern must hold exactly one integer conversion; a name over 127 characters is cut.
std::string imageName(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

}  // namespace

PreScene* PreScene::create() {
    return eng::createAutoreleased<PreScene>();
}

bool PreScene::init() {
    if (!eng::Scene::init()) return false;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* back = eng::Sprite::create("ui/load.jpg")) {
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back);
    }
    scheduleOnce([this](float) { loadResources(); }, kLoadDelay, "load");
    // The no-network toast waits for the texts: it is shown once the tables are loaded.
    m_networkAvailable = PlatformUtil::isNetworkAvalidateNoToast();
    // Held until the answer comes, so it can always be stored, even after the scene is gone.
    retain();
    // The request gets the address of a member, so the scene must outlive it; onUpdateFinished
    // gives back the reference taken above.
    RemoteParameters::getInstance().updateOnlineConfig(this, &m_remoteResult);
    return true;
}

void PreScene::onEnter() {
    eng::Scene::onEnter();
    scheduleUpdate();
}

// Without image 1 the whole set is dropped; any other missing image is skipped and the animation
// gets shorter. count must not exceed the length of images.
void PreScene::loadImageAnimation(const char* name, const char* pattern, const int* images, int count,
                                  float delay) {
    // Image 1 gives the frame rectangle for every frame of the set.
    eng::Texture2D* first = eng::TextureCache::getInstance().addImage(imageName(pattern, 1));
    if (!first) {
        eng::logLine("PreScene: no images for \"%s\"", name);
        return;
    }
    eng::Rect rect(0, 0, first->getContentSize().width, first->getContentSize().height);
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        eng::Texture2D* tex = eng::TextureCache::getInstance().addImage(imageName(pattern, images[i]));
        if (tex) frames.push_back(eng::SpriteFrame::create(tex, rect));
    }
    eng::AnimationCache::getInstance().addAnimation(eng::Animation::create(frames, delay), name);
}

// Scripts go first because the toast text depends on them.
void PreScene::loadResources() {
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
    if (!m_networkAvailable) PlatformUtil::toast(getTextByKey("no_network_tip"));
    for (const char* pack : kAnimationPacks) AnimatePacker::getInstance()->loadAnimations(pack);
    // Image 1 is absent from this list and only lends its size. Image 3 appears twice, so it stays
    // for 0.5 of the 1.5 seconds.
    static const int kCloud[] = {2, 3, 3, 4, 5, 6};
    loadImageAnimation("cloud_animation", "animation/cloud_%d.png", kCloud, 6, 0.25f);
    static const int kIng[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    loadImageAnimation("ing_animation", "animation/ing_%d.png", kIng, 10, 0.15f);
    MusicEffectUtil::preloadSounds();
    m_loaded = true;
}

void PreScene::update(float dt) {
    m_elapsed += dt;
    // The store is read (and decoded) only once the wait is over, not every frame before it.
    auto returningPlayer = [] {
        return Singleton<UserDefultUtil>::getInstance()->getIntegerForKey("isOldPlayer", 0) != 0;
    };
    // With a network and no answer, a returning player goes on after 10 seconds, while a new
    // player keeps waiting for the answer. Either answer, 1 or 0, ends the wait.
    if (m_remoteResult == -1 && m_networkAvailable &&
        !(m_elapsed >= kReturningPlayerWait && returningPlayer()))
        return;
    if (!m_loaded) return;
    // Stopped before finish, so no later frame can start the handover again.
    unscheduleUpdate();
    finish();
}

// A failed request also stores a result, so it does not hold up the start. release must stay last,
// since it may destroy this scene, and must run once for each retain in init.
void PreScene::onUpdateFinished(bool success, void* userData) {
    eng::logLine("onUpdateFinished:%s", success ? "true" : "false");
    if (userData) *static_cast<int*>(userData) = success ? 1 : 0;
    release();
}

void PreScene::finish() {
    // finish is public, so a direct call may come as well as the one from update; a second main
    // scene would replace the first.
    if (m_finished) return;
    m_finished = true;
    // Comes before MainScene::create, whose init already starts the map music.
    MusicEffectUtil::resetSound();
    GameConfig* config = GameConfig::shareConfig();
    PlatformUtil::registeLocalNotification(config->getOnlineParam("LocalNotification_text"), 100);
    if (!config->getIsInReview() && config->getIsOpenADWall())
        eng::logLine("offer wall: not part of this build");
    eng::logLine("region lookup: not part of this build");
    MainScene* main = MainScene::create();
    if (!main) {
        eng::logLine("PreScene: the main scene could not be built");
        return;
    }
    eng::Director::getInstance()->replaceSceneWithFade(main, kFadeTime);
}
