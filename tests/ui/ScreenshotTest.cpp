/*
 * Draws a full screen with the game's own pictures and a dialog over it, saves it as a PNG and
 * looks for expected colours in it. Positions are not compared pixel by pixel: each check asks
 * whether a colour occurs, or does not occur, inside the box of one node. Boxes of nodes inside
 * the dialog are first taken through the container's transform into window coordinates. This
 * catches text that is not drawn, a wrong colour or a backdrop that does not dim.
 */
#include <SDL.h>

#include <string>

#include "config/SystemUtil.h"
#include "engine/platform/Host.h"
#include "engine/render/Sprite.h"
#include "engine/resource/FileUtils.h"
#include "support/PngPixels.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Dialog.h"
#include "ui/ShadowLabel.h"
#include "ui/StrokeLabel.h"
#include "ui/TestHost.h"
#include "ui/UiFixture.h"

using eng::Color3B;
using eng::Vec2;

namespace {

// Swaps the search paths for the length of one test. FileUtils is shared, so the old paths are
// saved before the change and put back afterwards; otherwise later tests would load the game's
// pictures instead of the fixtures.
class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_paths = eng::FileUtils::getInstance().getSearchPaths();
        // The game's own pictures, not the test ones.
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
    }
    void TearDown() override {
        eng::FileUtils::getInstance().setSearchPaths(m_paths);
        UiTest::TearDown();
    }
    std::vector<std::string> m_paths;
};

struct Pixels : PngPixels {
    using PngPixels::PngPixels;
    // Whether some pixel of the rectangle is close to the colour.
    bool has(eng::Rect r, Color3B c, int tolerance = 40) const {
        // The edges are cut to whole pixels and the upper ones are left out, so an empty rectangle
        // finds nothing.
        for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y)
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
                Color3B p = at(x, y);
                // The tolerance is for the three channels together: (215, 100, 30) is 15 + 10 + 10
                // = 35 away from (200, 90, 20) and still passes at 40.
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= tolerance) return true;
            }
        return false;
    }
};

TEST_F(ScreenshotTest, DialogWithButtonsAndLabels) {
    const std::string font = systemUtil::getFontName();
    // Under the dialog: a title, a button with a shadowed caption and a checkbox.
    eng::Sprite* back = eng::Sprite::create("ui/ui_back.png");
    // The background is only scenery, so the test goes on without it.
    if (back) {
        back->setPosition(320, 683);
        scene->addChild(back);
    }
    ui::StrokeLabel* title = ui::StrokeLabel::create("Glimmer Dash 闪光冲刺", font.c_str(), 48,
                                                     Color3B(255, 160, 20), Color3B::white(), 3);
    ASSERT_NE(title, nullptr);
    title->setPosition(320, 1250);
    scene->addChild(title);
    ui::Button* start = ui::Button::create(eng::Sprite::create("ui/button_back.png"),
                                           eng::Sprite::create("ui/button_back_pressed.png"), nullptr);
    ASSERT_NE(start, nullptr);
    start->setLabel(ui::ShadowLabel::create("开始 Start", font.c_str(), 36, Color3B(64, 98, 14),
                                            Color3B(150, 252, 111), 2, 225, 1));
    start->setAnchorPoint(Vec2(0.5f, 0.5f));
    start->setPosition(320, 300);
    scene->addChild(start);
    ui::Checkbox* box = ui::Checkbox::create("Music 音乐", nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    box->setSelected(true);
    box->setPosition(240, 160);
    scene->addChild(box);

    // The dialog: message, two buttons with captions, a stroke-label title on its top edge.
    ImageButton* ok = ImageButton::btnWithImageAndLabel("ui/button.png", "ui/button_pressed.png", "", -99);
    ImageButton* cancel =
        ImageButton::btnWithImageAndLabel("ui/button.png", "ui/button_pressed.png", "", -99);
    ASSERT_TRUE(ok && cancel);
    for (auto [b, text] : {std::pair{ok, "确定 OK"}, std::pair{cancel, "取消 No"}}) {
        ui::ShadowLabel* caption =
            ui::ShadowLabel::create(text, font.c_str(), 30, Color3B::white(), Color3B::black(), 2, 200, 1);
        caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        // Above the built-in label, which sits at 3.
        b->addChild(caption, 4);
    }
    Dialog* d = Dialog::dialogWithMessage(
        "用 30 颗宝石开启下一个主题吗？\nOpen the next theme for 30 stones?", 1, ok, cancel, nullptr, 1, 0);
    ASSERT_NE(d, nullptr);
    ui::StrokeLabel* heading =
        ui::StrokeLabel::create("Desert 沙漠", font.c_str(), 40, Color3B(200, 90, 20), Color3B::white(), 0);
    // Centred on the container's top edge, so half of the heading stands out above the picture.
    heading->setPosition(d->getContainer()->getContentSize().width / 2,
                         d->getContainer()->getContentSize().height);
    d->getContainer()->addChild(heading, 5);
    d->showModal([] {}, [] {}, [] {}, true);
    // 59 frames carry the 48-frame drop to its end, and the sixtieth goes through drawnFrames
    // right before the picture is saved.
    frames(59);
    drawnFrames(1);

    // The picture stays in the build directory, where it can be looked at after the run.
    const std::string path = GD_BINARY_DIR "/ui_dialog.png";
    ASSERT_TRUE(testHost().saveScreenshot(path));
    Pixels px(path);
    // Stops here if the saved file could not be read, since the colour checks need its pixels.
    ASSERT_NE(px.s, nullptr);
    // The dialog's heading: a white outline around orange text (the title beneath is dimmed).
    eng::Rect t = eng::applyToRect(d->getContainer()->nodeToWorldTransform(), heading->boundingBox());
    EXPECT_TRUE(px.has(t, Color3B(200, 90, 20)));
    EXPECT_TRUE(px.has(t, Color3B::white(), 10));
    // The title has a white outline of its own. Finding no near-white pixel in its box shows that
    // the backdrop lies over it and darkens it.
    EXPECT_FALSE(px.has(title->boundingBox(), Color3B::white(), 30));
    // The dialog's message is dark text on the dialog's background.
    eng::Node* msg = d->getMessageNode();
    eng::Rect m = eng::applyToRect(d->getContainer()->nodeToWorldTransform(), msg->boundingBox());
    // The wider tolerance allows for the soft edges of thin letters.
    EXPECT_TRUE(px.has(m, Color3B::black(), 60));
    // Both dialog buttons carry white captions.
    for (ImageButton* b : {ok, cancel}) {
        eng::Rect r = eng::applyToRect(d->getContainer()->nodeToWorldTransform(), b->boundingBox());
        // Searches the whole button, not just the caption's box, with a tolerance tight enough
        // that only nearly pure white counts.
        EXPECT_TRUE(px.has(r, Color3B::white(), 10));
    }
}

}  // namespace
