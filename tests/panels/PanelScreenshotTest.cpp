// Headless pictures of help, settings (both pages), the share card, the follow offer and the
// exchange page in English and Chinese, each checked for its card on screen and its texts.
#include <SDL.h>
#include <gtest/gtest.h>

#include "PanelsTestSupport.h"
#include "app/MainScene.h"
#include "engine/base/Types.h"
#include "screens/HelpPanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/ScreenRollTextNode.h"
#include "screens/SetPanel.h"
#include "screens/SharePanel.h"
#include "screens/ShopPanel.h"
#include "support/PngPixels.h"

using panelstest::PanelsTest;

namespace {

struct Pixels : PngPixels {
    using PngPixels::PngPixels;
    // How many distinct coarse colours a rectangle holds: text and pictures make many.
    int variety(const eng::Rect& r) const {
        std::vector<int> seen;
        for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); y += 2)
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); x += 2) {
                if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
                eng::Color3B c = at(x, y);
                int key = (c.r >> 5) << 6 | (c.g >> 5) << 3 | (c.b >> 5);
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        return static_cast<int>(seen.size());
    }
};

class PanelScreenshotTest : public PanelsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Shows the panel on the map, lets its animation end, saves the picture and checks that the
    // node's area is drawn with more than a flat fill.
    void shoot(MainScene* scene, eng::Node* panel, eng::Node* area, const std::string& name) {
        ASSERT_NE(panel, nullptr);
        scene->addUIWidget(panel, 40);
        quietFrames(60);
        const std::string file = name + "_" + GetParam() + ".png";
        ASSERT_TRUE(screenshot(file));
        Pixels px(std::string(GD_BINARY_DIR) + "/" + file);
        ASSERT_NE(px.s, nullptr);
        const eng::Rect r = eng::applyToRect(area->getParent()->nodeToWorldTransform(), area->boundingBox());
        EXPECT_GT(r.size.width, 50) << name;
        EXPECT_GT(px.variety(r), 6) << name;
        panel->removeFromParent();
        quietFrames(1);
    }
};

TEST_P(PanelScreenshotTest, EveryPanel) {
    MainScene* scene = startMainScene(GetParam());
    HelpPanel* help = HelpPanel::create(-100);
    ASSERT_NE(help, nullptr);
    shoot(scene, help, help->getContent(), "panel_help_rules");
    help = HelpPanel::create(-100);
    help->selectIntroPanel();
    shoot(scene, help, help->getContent(), "panel_help_skill");
    SetPanel* set = SetPanel::create(-100);
    ASSERT_NE(set, nullptr);
    shoot(scene, set, set->getPage(0), "panel_settings_options");
    set = SetPanel::create(-100);
    set->selectAboutPanel();
    shoot(scene, set, set->getPage(1), "panel_settings_about");
    SharePanel* share = SharePanel::create(-22);
    ASSERT_NE(share, nullptr);
    shoot(scene, share, share->getCard(), "panel_share");
    OpenWechatTipPanel* offer = OpenWechatTipPanel::create(-22, true);
    ASSERT_NE(offer, nullptr);
    shoot(scene, offer, offer->getTextNode(), "panel_follow");
    ShopPanel* shop = ShopPanel::create(-99, 1);
    ASSERT_NE(shop, nullptr);
    shoot(scene, shop, shop->getContent(), "panel_exchange");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelScreenshotTest, ::testing::Values("en", "zh-Hans"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
