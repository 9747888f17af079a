// The title, the level map and a level of each theme drawn by the engine from the built assets,
// the way the screens lay them out: every image and frame must load without a log line, and the
// frames are saved as PNGs in the build folder (screen_*.png) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "asset_index.h"
#include "engine/action/Composite.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"

using namespace eng;

namespace {

const std::string kRoot = GD_TEST_ASSETS;

// The suite shares one headless host, while every test gets a new scene, log and asset index. A
// test places images with put and starts animations with loop; both only note what fails, so the
// layout goes on. It ends with settleAndSave, which steps the scene, saves the picture and checks
// the noted failures and the log.
class ScreenRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host() = std::make_unique<Host>();
        HostOptions opts;
        opts.headless = true;
        ASSERT_TRUE(host()->open(opts));
    }
    // Frames, animations and the running scene are let go while the host still exists.
    static void TearDownTestSuite() {
        SpriteFrameCache::getInstance().removeAllSpriteFrames();
        AnimationCache::getInstance().removeAllAnimations();
        Director::getInstance()->reset();
        host().reset();
    }
    // The order matters: the search path must be set before any sheet is loaded, and the log sink
    // must be in place by then so that loading trouble is caught as well.
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils::getInstance().setSearchPaths({kRoot});
        setLogSink([this](const std::string& l) { logs.push_back(l); });
        // Read from the XML files apart from the engine's own caches. The loop helper takes its
        // frame lists from here, so a frame the engine did not load shows up as a difference.
        index = gdtest::indexPacks(
            kRoot, {"animation/animation.xml", "animation/sea_animation.xml", "animation/snow_animation.xml",
                    "animation/desert_animation.xml", "animation/forest_animation.xml"});
        for (const auto& sheet : index.sheets) {
            EXPECT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
        }
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        W = Director::getInstance()->getWinSize().width;  // 768 or 640 wide, 1366 high
        H = Director::getInstance()->getWinSize().height;
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed first, before the clean-up can log and
        // before the fixture is gone.
        setLogSink(nullptr);
        Director::getInstance()->reset();
        SpriteFrameCache::getInstance().removeAllSpriteFrames();
        // Comes last, since the scene and the frames hold textures until they are dropped.
        TextureCache::getInstance().removeUnusedTextures();
    }
    static std::unique_ptr<Host>& host() {
        static std::unique_ptr<Host> h;
        return h;
    }

    // An image file, or a sheet frame when the name has no folder; placed, and added to parent.
    Sprite* put(Node* parent, const std::string& name, float x, float y, Vec2 anchor = Vec2(0.5f, 0.5f),
                int z = 0, float scale = 1) {
        // The slash decides: ui/coins.png is loaded as a file, zhujiao_1.png is looked up among
        // the loaded sheet frames.
        Sprite* s = name.find('/') == std::string::npos ? Sprite::createWithSpriteFrameName(name)
                                                        : Sprite::create(name);
        if (!s) {
            failed.push_back(name);
            return nullptr;
        }
        s->setAnchorPoint(anchor);
        s->setPosition(x, y);
        s->setScale(scale);
        parent->addChild(s, z);
        return s;
    }
    // Loops a pack animation on a sprite, the way looks and figures run theirs.
    void loop(Sprite* s, const std::string& anim) {
        auto it = index.animations.find(anim);
        // A null sprite from put ends here too, so a missing picture is listed along with the
        // animation that needed it.
        if (!s || it == index.animations.end()) {
            failed.push_back("animation " + anim);
            return;
        }
        std::vector<SpriteFrame*> frames;
        for (const auto& f : it->second.frames) {
            // Missing frames are left out and the counts compared afterwards, so the animation
            // still runs with the frames that were found.
            if (SpriteFrame* fr = SpriteFrameCache::getInstance().spriteFrameByName(f)) frames.push_back(fr);
        }
        if (frames.size() != it->second.frames.size()) failed.push_back("frames of " + anim);
        // Without frames there is nothing to animate; the failure is already noted unless the pack
        // itself lists none.
        if (frames.empty()) return;
        s->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.15f))));
    }
    void settleAndSave(const std::string& file) {
        // 20 steps of 1/60 s make about 0.33 s. At 0.15 s a frame, an animation of three or more
        // frames is saved showing its third, not its first.
        for (int i = 0; i < 20; ++i) Director::getInstance()->step(1.0f / 60);
        EXPECT_TRUE(host()->saveScreenshot(std::string(GD_BINARY_DIR) + "/" + file));
        // The message is built only when the check fails, that is when the list is not empty, so
        // front() always has an element.
        EXPECT_TRUE(failed.empty()) << "could not load: " << failed.front();
        for (const auto& l : logs) {
            std::string low = l;
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which plain char can give for bytes outside ASCII.
            std::transform(low.begin(), low.end(), low.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            // Any log line holding one of these words fails the test, even if it is not about an
            // asset.
            for (const char* bad : {"missing", "cannot", "can't", "not found", "failed", "no such"}) {
                EXPECT_EQ(low.find(bad), std::string::npos) << "log: " << l;
            }
        }
    }
    // Two counters 220 apart, at x = 10 and x = 230. The box comes first because the plus sign is
    // anchored at its right edge and needs its width. Order 41 puts the bar above everything else
    // the tests add to the scene.
    void topBar(Node* root) {
        for (int i = 0; i < 2; ++i) {
            float x0 = 10 + i * 220.0f, y0 = H - 60;
            Sprite* box = put(root, "ui/digit_back.png", x0, y0, Vec2(0, 0), 41);
            if (!box) return;
            put(root, i == 0 ? "ui/coins.png" : "ui/stones.png", x0, y0, Vec2(0, 0), 41);
            put(root, "ui/yellow_add.png", x0 + box->getContentSize().width, y0, Vec2(1, 0), 41);
            put(root, "ui/digit_8.png", x0 + 120, y0 + 28, Vec2(0.5f, 0.5f), 41);
        }
    }

    Scene* scene = nullptr;
    float W = 0, H = 0;
    gdtest::AssetIndex index;
    std::vector<std::string> logs, failed;
};

}  // namespace

TEST_F(ScreenRender, TitleScreen) {
    Sprite* back = put(scene, "ui/start_back.png", W / 2, H / 2);
    // The figures below are children of this picture and use its own coordinates, so the test
    // cannot go on without it.
    ASSERT_NE(back, nullptr);
    put(scene, "ui/cloud_left_up.png", 138, H / 2 + 300);
    // Only a window wider than 640 counts as wide. On a narrow one the side clouds move out by 32
    // and the grass shrinks to 0.8.
    bool wide = W > 640;
    put(scene, "ui/cloud_left.png", wide ? 0 : -32, H / 2 + 260);
    put(scene, "ui/cloud_right.png", wide ? W : W + 32, H / 2 + 280);
    loop(put(back, "hongguaiwu_1_4.png", 328, 733), "red_monster_animation");
    loop(put(back, "lvguaiwu_1.png", 513, 803), "blue_monster_animation");
    loop(put(back, "zhujiao_1.png", 356, 727), "hero_animation");
    put(back, "ui/start_btn_back.png", 395, 557);
    put(scene, "ui/zh-Hans/game_name.png", W / 2, H / 2 + 350);
    put(scene, "ui/start.png", W / 2 + 10, H / 2 - 118);
    put(scene, "ui/setting_btn.png", W / 2 - 250, H / 2 - 250);
    put(scene, "ui/help_btn.png", W / 2 + 220, H / 2 - 250);
    // Anchored in the bottom corner, so the smaller scale keeps the grass in place there.
    put(scene, "ui/grass_left.png", 0, 0, Vec2(0, 0), 0, wide ? 1 : 0.8f);
    put(scene, "ui/grass_right.png", W, 0, Vec2(1, 0), 0, wide ? 1 : 0.8f);
    settleAndSave("screen_title.png");
}

TEST_F(ScreenRender, LevelMapBottom) {
    Node* layer = Node::create();
    scene->addChild(layer);
    // The top of the pile so far: each picture stands on the one before it. After the loop this is
    // the height of the whole map, so y / 2 is its centre.
    float y = 0;
    for (const char* image :
         {"ui/map1_down.jpg", "ui/map1_up.jpg", "ui/map_2.jpg", "ui/map_3.jpg", "ui/map_4.jpg"}) {
        Sprite* s = put(layer, image, W / 2, y, Vec2(0.5f, 0));
        ASSERT_NE(s, nullptr);
        y += s->getContentSize().height;
    }
    // The first levels, at the positions the level table gives (offsets from the map's centre).
    const float pos[6][2] = {{-220, -3594}, {0, -3534}, {220, -3474},
                             {220, -3272},  {0, -3212}, {-220, -3152}};
    // Offsets count from the centre: with a total height of 8000, level 1 would stand at 4000 -
    // 3594 = 406.
    for (int i = 0; i < 6; ++i) {
        Sprite* icon = put(layer, i < 5 ? "ui/opened_pass.png" : "ui/closed_pass.png", W / 2 + pos[i][0],
                           y / 2 + pos[i][1]);
        ASSERT_NE(icon, nullptr);
        Size sz = icon->getContentSize();
        // Levels 1 to 4 show two stars won and one empty, level 5 is the one in progress, and
        // level 6 is closed with its number only.
        if (i < 4) {
            // The stars stand 30 apart, at -24, 6 and 36 from the icon's middle, with the second
            // one 10 higher.
            put(icon, "ui/passview_star.png", sz.width / 2 + 8 - 32, sz.height / 2 + 30);
            put(icon, "ui/passview_star.png", sz.width / 2 + 8 - 2, sz.height / 2 + 40);
            put(icon, "ui/passview_star_none.png", sz.width / 2 + 8 + 28, sz.height / 2 + 30);
        } else if (i == 4) {
            put(icon, "animation/ing_1.png", sz.width / 2, sz.height / 2 - 5);
        }
        put(icon, "ui/passview_digit_" + std::to_string(i + 1) + ".png", 0.56f * sz.width, 0.6f * sz.height);
    }
    // Added to the scene and not to the layer, with a higher order, so the bar lies over the map
    // pictures.
    put(scene, "ui/wood.png", 0, 0, Vec2(0, 0), 1);
    put(scene, "ui/back.png", 68, 58, Vec2(0.5f, 0.5f), 1);
    put(scene, "ui/shop.png", 174, 58, Vec2(0.5f, 0.5f), 1);
    put(scene, "ui/set.png", 280, 58, Vec2(0.5f, 0.5f), 1);
    put(scene, "ui/wechat.png", 386, 58, Vec2(0.5f, 0.5f), 2);
    put(scene, "ui/stars_back.png", W - 10, H - 10, Vec2(1, 1), 11);
    topBar(scene);
    settleAndSave("screen_map.png");
}

// The theme name picks the map, the target's picture and animation, and the name of the saved
// image, so these must all use the same word.
class ScreenRenderLevel : public ScreenRender, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenRenderLevel, SampleLevel) {
    const std::string theme = GetParam();
    TMXTiledMap* map = TMXTiledMap::create("maps/sample_" + theme + ".tmx");
    ASSERT_NE(map, nullptr) << TMXTiledMap::getLastError();
    // The point about 69% up the map is the one placed 160 above the middle of the window.
    map->setAnchorPoint(Vec2(0.5f, 0.6888889f));
    map->setPosition(W / 2, H / 2 + 160);
    scene->addChild(map);
    float mapH = map->getContentSize().height;
    // Centre of a 64 pixel cell. Rows count down from the top, four rows below the map's edge,
    // while y grows upwards: cell (1, 1) gives x = 32 + 64 = 96 and y = mapH - (32 + 5 * 64) =
    // mapH - 352.
    auto cell = [&](int c, int r) { return Vec2(32 + c * 64.0f, mapH - (32 + (r + 4) * 64.0f)); };

    // Objects of the lower group get order 1 and those of the upper group 2, both below the
    // figures at 10 and the hero at 11.
    int z = 1;
    for (const char* group : {"object_down", "object_up"}) {
        const TmxObjectGroup* g = map->objectGroupNamed(group);
        ASSERT_NE(g, nullptr);
        for (const auto& o : g->objects) {
            // One number names both the picture and its animation: 7 means ui/look/deco_7.png and
            // deco_7_animation.
            int look = o.properties.getInt("animation_tid");
            loop(put(map, "ui/look/deco_" + std::to_string(look) + ".png", o.x + 32, o.y + 64,
                     Vec2(0.5f, 0.5f), z),
                 "deco_" + std::to_string(look) + "_animation");
        }
        ++z;
    }
    // Half a cell right and up from the centre is the corner where four cells meet: x = 96 + 32 =
    // 128. The hero is later placed on the same point, above the hole.
    Vec2 start = cell(1, 1) + Vec2(32, 32);
    put(map, "ui/hole_import.png", start.x, start.y, Vec2(0.5f, 0.5f), 10);
    Vec2 exit = cell(9, 8) + Vec2(32, 32);
    put(map, "ui/hole_export.png", exit.x, exit.y, Vec2(0.5f, 0.5f), 10);
    // The first element is written as a pair to fix the type; the plain braces after it could not
    // be deduced alone.
    for (auto [c, r] : {std::pair{2, 1}, {3, 1}, {7, 1}, {8, 1}, {3, 3}, {5, 3}, {2, 7}, {3, 7}}) {
        loop(put(map, "ui/look/coin.png", cell(c, r).x, cell(c, r).y, Vec2(0.5f, 0.5f), 10),
             "coin_animation");
    }
    Vec2 t = cell(10, 1);
    loop(put(map, "ui/look/target_" + theme + ".png", t.x, t.y, Vec2(0.5f, 0.5f), 10),
         "target_" + theme + "_animation");
    Vec2 st = cell(5, 5);
    loop(put(map, "ui/look/stone_blue.png", st.x, st.y, Vec2(0.5f, 0.5f), 10), "stone_blue_animation");
    const char* kinds[7] = {"red", "teal", "purple", "yellow", "orange", "pink", "white"};
    // Matched with kinds by index, so the two tables must keep the same order and length.
    const int cells[7][2] = {{6, 3}, {4, 9}, {8, 5}, {1, 7}, {6, 9}, {10, 5}, {9, 11}};
    for (int k = 0; k < 7; ++k) {
        std::string kind = kinds[k];
        Vec2 p = cell(cells[k][0], cells[k][1]);
        loop(put(map, "ui/look/monster_" + kind + ".png", p.x, p.y, Vec2(0.5f, 0.5f), 10),
             "monster_" + kind + "_animation");
    }
    loop(put(map, "ui/look/hero_1.png", start.x, start.y, Vec2(0.5f, 0.5f), 11), "role");

    put(scene, "ui/pause.png", W - 10, H - 10, Vec2(1, 1), 11, 0.8f);
    // The height is 320 - 30 + 10 = 300. The down arrow then stands at 150, and left and right at
    // 225, halfway between, each 150 from the middle.
    Sprite* up = put(scene, "ui/go_up.png", W / 2, 320 - 0.2f * 150 + 10, Vec2(0.5f, 0.5f), 12);
    ASSERT_NE(up, nullptr);
    float downY = up->getPositionY() - 150;
    put(scene, "ui/go_down.png", W / 2, downY, Vec2(0.5f, 0.5f), 12);
    put(scene, "ui/go_left.png", W / 2 - 150, downY + 75, Vec2(0.5f, 0.5f), 12);
    put(scene, "ui/go_right.png", W / 2 + 150, downY + 75, Vec2(0.5f, 0.5f), 12);
    topBar(scene);
    settleAndSave("screen_level_" + theme + ".png");
}

INSTANTIATE_TEST_SUITE_P(Themes, ScreenRenderLevel, ::testing::Values("sea", "desert", "forest", "snow"));
