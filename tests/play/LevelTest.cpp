/*
 * Prepares the world a level test plays in and clears it away afterwards. Once per binary it opens
 * a store in a temporary directory and adds the small test level's rows to the Lua tables. Before
 * each test it loads the animation packs, seeds the random source and starts an empty scene.
 * build() hangs a view in that scene and keeps it in the shared pointer, which untilStarted() and
 * hold() then work on.
 */
#include "LevelTest.h"

#include <unistd.h>

#include "action/AnimatePacker.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "play/GameRandom.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/VirtualFingers.h"
#include "support/Models.h"

namespace {
const char* const kPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                              "animation/snow_animation.xml", "animation/desert_animation.xml",
                              "animation/forest_animation.xml"};

std::string& storePath() {
    static std::string s_path;
    return s_path;
}

VirtualFingers& fingers() {
    static VirtualFingers f(700);
    return f;
}
}  // namespace

void LevelTest::SetUpTestSuite() {
    HeadlessTest::SetUpTestSuite();
    // The function runs for each suite derived from this fixture; the static flag keeps later
    // suites on the first one's store and tables.
    static bool s_ready = false;
    if (s_ready) return;
    s_ready = true;
    char dir[] = "/tmp/gd-play-test-XXXXXX";
    const char* made = ::mkdtemp(dir);
    ASSERT_NE(made, nullptr);
    eng::FileUtils::getInstance().setWritablePath(made);
    storePath() = std::string(made) + "/store.db";
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
    loadConfig();
    // Coins are bare column, row pairs, while stones and targets put a type first: { 12, 7, 1 } is
    // a type 12 stone at cell (7, 1).
    runLua(R"(
        STPassConfig.rows[2] = { map_path = "level.tmx", monster_config_id = 9001, retry_cost_stone = 1,
            exp = 12, best_time = 5000, theme_id = 1, position = { 0, 0 } }
        PassMonsterConfig.rows[9001] = { start_position = { 1, 5 }, des_target = { 0, 9, 2 },
            monster_typeA = { 3, 6, 9001 }, coins = { 5, 1, 5, 2 }, stones = { 12, 7, 1 },
            targets = { 16, 3, 2 } }
        MonsterActionConfig.rows[9001] = { action_type = 1, delay = 0, line_arg = { 1, 8, 6, 64 } }
    )");
}

void LevelTest::SetUp() {
    HeadlessTest::SetUp();
    for (const char* pack : kPacks) AnimatePacker::getInstance()->loadAnimations(pack);
    GameRandom::seed(1);
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
}

void LevelTest::TearDown() {
    fingers().cancelAll();
    PassViewHooks::get() = PassViewHooks();
    view = nullptr;
    scene = nullptr;
    HeadlessTest::TearDown();
    for (const char* pack : kPacks) AnimatePacker::getInstance()->freeAnimations(pack);
}

void LevelTest::freshProfile() {
    ASSERT_TRUE(reopenEmptyStore(storePath()));
    rebuildModels();
}

PassView* LevelTest::build(int passId) {
    PassInfo info;
    info.passId = passId;
    view = PassView::createWith(info);
    if (view) scene->addChild(view);
    return view;
}

void LevelTest::untilStarted() {
    // The cap of 120 frames ends the wait even if the entrance never finishes, so callers that
    // depend on it should check isStarted().
    for (int i = 0; i < 120 && view && !view->isStarted(); ++i) frames(1);
}

void LevelTest::hold(unsigned bits) {
    PassView* v = view;
    // The lambda keeps the view of this call, so hold() has to follow build() and be repeated
    // after another build().
    fingers().setHeld(bits, [v](unsigned bit) {
        int tag = bit == VirtualFingers::kUp     ? 1
                  : bit == VirtualFingers::kDown ? 4
                  : bit == VirtualFingers::kLeft ? 5
                                                 : 7;
        return v->buttonCentre(tag);
    });
}
