// A level of each theme built by the game's own level view from the real configuration tables
// and the built assets, stepped through its entrance and saved as a screenshot
// (level_view_<theme>.png in the build folder). No lookup may log a missing file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "action/AnimatePacker.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "model/PassInfo.h"
#include "play/PassView.h"

namespace {

// Builds one level per theme with the real level view, steps it past its entrance, saves a picture
// and searches the captured log for signs of a failed lookup. The host, the store and the Lua
// tables are set up once for the whole suite. The director, the animation packs and the log
// capture are renewed for each theme, so one level's leftovers do not reach the next.
const char* const kPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                              "animation/snow_animation.xml", "animation/desert_animation.xml",
                              "animation/forest_animation.xml"};

// Levels 2 to 4 become the first level's layout on the other themes' sample maps, with the
// theme's own target and other monster kinds, so that every theme's art is in play.
const char* kThemeRows = R"(
    local function copy(t) local r = {} for k, v in pairs(t) do r[k] = v end return r end
    local base = PassMonsterConfig.rows[1]
    local themes = { { "desert", 2, 17, "monster_typeC", "monster_typeD" },
                     { "forest", 3, 18, "monster_typeE", "monster_typeF" },
                     { "snow", 4, 19, "monster_typeG", "monster_typeB" } }
    for i, t in ipairs(themes) do
        local m = copy(base)
        m.monster_typeA, m.monster_typeB = nil, nil
        m[t[4]] = base.monster_typeA
        m[t[5]] = base.monster_typeB
        m.targets = { t[3], base.targets[2], base.targets[3], t[3], base.targets[5], base.targets[6] }
        PassMonsterConfig.rows[9100 + i] = m
        STPassConfig.rows[i + 1] = { map_path = "maps/sample_" .. t[1] .. ".tmx", monster_config_id = 9100 + i,
            retry_cost_stone = 1, exp = 10, best_time = 30000, theme_id = t[2], position = { 0, 0 } }
    end
)";

class LevelViewRender : public ::testing::TestWithParam<std::pair<int, const char*>> {
protected:
    // The steps build on each other: the store needs the temporary folder, and the search path is
    // set before the Lua files are loaded.
    static void SetUpTestSuite() {
        host() = std::make_unique<eng::Host>();
        eng::HostOptions opts;
        opts.headless = true;
        ASSERT_TRUE(host()->open(opts));
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char dir[] = "/tmp/gd-asset-level-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        s_dir = dir;
        // Keeps what the game writes during the test inside the temporary folder.
        eng::FileUtils::getInstance().setWritablePath(s_dir);
        ASSERT_TRUE(eng::UserDefault::getInstance().open(s_dir + "/store.db"));
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
        // Runs after the tables are loaded, because the script copies their first monster row. Its
        // first pass, for desert, writes monster row 9101 and makes pass 2 point to it.
        ASSERT_TRUE(eng::LuaEngine::getInstance().executeString(kThemeRows, "theme levels"));
    }
    static void TearDownTestSuite() {
        eng::Director::getInstance()->reset();
        // The caches are emptied while the host is still open, so no cached texture outlives the
        // renderer.
        eng::AnimationCache::getInstance().removeAllAnimations();
        eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        host().reset();
        std::string cmd = "rm -rf " + s_dir;
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    void SetUp() override {
        eng::Director::getInstance()->reset();
        // Set again for each test, after the reset and before any scene runs.
        eng::Director::getInstance()->setRenderer(host()->getRenderer());
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        // Installed before the packs load, so a sheet missing from a pack is caught as well as one
        // missed by the level.
        eng::setLogSink([this](const std::string& l) { logs.push_back(l); });
        for (const char* pack : kPacks) AnimatePacker::getInstance()->loadAnimations(pack);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    // The sink holds a pointer to this fixture and must be removed before the fixture is
    // destroyed. The scene is then dropped before the animations it may be using are freed.
    void TearDown() override {
        eng::setLogSink({});
        eng::Director::getInstance()->reset();
        for (const char* pack : kPacks) AnimatePacker::getInstance()->freeAnimations(pack);
    }
    // Returns the owning pointer by reference, so the suite can fill it at the start and destroy
    // the host through it at the end.
    static std::unique_ptr<eng::Host>& host() {
        static std::unique_ptr<eng::Host> h;
        return h;
    }

    static inline std::string s_dir;
    eng::Scene* scene = nullptr;
    std::vector<std::string> logs;
};

}  // namespace

TEST_P(LevelViewRender, BuildsAndDrawsWithoutAMissingAsset) {
    auto [level, theme] = GetParam();
    PassInfo info;
    info.passId = level;
    PassView* view = PassView::createWith(info);
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    // 90 steps of 1/60 s are 1.5 s of game time, passed without waiting for a real clock.
    for (int i = 0; i < 90; ++i) eng::Director::getInstance()->step(1.0f / 60);  // the entrance is over
    EXPECT_TRUE(view->isStarted());
    EXPECT_TRUE(host()->saveScreenshot(std::string(GD_BINARY_DIR) + "/level_view_" + theme + ".png"));
    for (const auto& l : logs) {
        // A lower-case copy lets "Missing" and "missing" match alike, while the failure message
        // still prints the original line.
        std::string low = l;
        // The parameter is unsigned char because tolower is undefined for negative values, which
        // bytes of non-English text can be.
        std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
        // These are plain substring matches, so a harmless log line containing one of the words
        // fails the test too.
        for (const char* bad : {"missing", "cannot", "can't", "not found", "failed", "no such", "unknown"}) {
            EXPECT_EQ(low.find(bad), std::string::npos) << "log: " << l;
        }
    }
}

// The level number selects the configuration row, while the theme only names the screenshot. Level
// 1 is the table's own; 2 to 4 must keep the order in which kThemeRows writes them.
INSTANTIATE_TEST_SUITE_P(Themes, LevelViewRender,
                         ::testing::Values(std::pair{1, "sea"}, std::pair{2, "desert"},
                                           std::pair{3, "forest"}, std::pair{4, "snow"}));
