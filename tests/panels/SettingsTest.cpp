// The help and settings panels: the first page shows first, the tabs swap pages, the sound
// switches act at once and are still set after a restart, Back and the cross close the panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelsTestSupport.h"
#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "screens/HelpPanel.h"
#include "screens/SetPages.h"
#include "screens/SetPanel.h"
#include "ui/Button.h"

using panelstest::PanelsTest;

namespace {

class SettingsTest : public PanelsTest {
protected:
    // Returns null after a recorded failure, so callers assert on the result. ASSERT_NE can't be
    // used here because it returns void.
    template <class P>
    P* open(MainScene* scene, P* panel) {
        // keep ignores null, and its reference lets a test ask a closed panel for its parent.
        keep(panel);
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        scene->addUIWidget(panel, 40);
        quietFrames(60);  // the card has dropped into place
        return panel;
    }
    // The file the button's normal picture came from.
    static std::string pictureOf(ui::Button* b) {
        // A null button, a normal node that is not a sprite and a sprite without a texture all
        // give an empty string.
        auto* s = b ? dynamic_cast<eng::Sprite*>(b->getNormalNode()) : nullptr;
        if (!s || !s->getTexture()) return "";
        const std::string& path = s->getTexture()->getPath();
        // Drops the asset directory, so ".../ui/en/set_sound_on.png" becomes
        // "ui/en/set_sound_on.png" and the expected names hold wherever the assets are built.
        const size_t at = path.find("ui/");
        return at == std::string::npos ? path : path.substr(at);
    }
    // Works for pages 0 and 1 alone, since 1 - page names the other one.
    static bool showsOnly(TwoPagePanel* p, int page) {
        return p->getSelectedPage() == page && p->getPage(page)->isVisible() &&
               !p->getPage(1 - page)->isVisible();
    }
};

TEST_F(SettingsTest, TabsShowTheirPageAndTheFirstPageComesFirst) {
    MainScene* scene = startMainScene();
    HelpPanel* help = open(scene, HelpPanel::create(-100));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(showsOnly(help, 0));
    tap(centreOf(help->getTab(1)));
    EXPECT_TRUE(showsOnly(help, 1));
    quietFrames(15);
    tap(centreOf(help->getTab(0)));
    EXPECT_TRUE(showsOnly(help, 0));
    help->onCloseBtnClicked();
    quietFrames(30);
    EXPECT_EQ(help->getParent(), nullptr);

    SetPanel* set = open(scene, SetPanel::create(-100));
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(showsOnly(set, 0));
    set->onAboutBtnClicked();
    EXPECT_TRUE(showsOnly(set, 1));
    set->onCloseBtnClicked();
    quietFrames(30);
    // A new settings panel starts on the options again.
    SetPanel* again = open(scene, SetPanel::create(-100));
    EXPECT_TRUE(showsOnly(again, 0));
}

TEST_F(SettingsTest, SwitchesActOnTheSoundAtOnceAndPersistAcrossARestart) {
    MainScene* scene = startMainScene();
    SetPanel* set = open(scene, SetPanel::create(-100));
    ASSERT_NE(set, nullptr);
    OptionPageNode* options = set->getOptionPage();
    ASSERT_TRUE(options->getMusicButton() && options->getEffectButton());
    GameConfig* config = GameConfig::shareConfig();
    // Both switches must start on, otherwise the checks for off after the taps would prove
    // nothing.
    ASSERT_TRUE(config->getIsBackgroundMusicOn());
    ASSERT_TRUE(config->getIsEffectOn());

    tap(centreOf(options->getMusicButton()));
    // RecordingSound starts with both volumes at 1.0, so a 0 here shows that the switch reached
    // the sound output.
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.0f);
    EXPECT_FALSE(config->getIsBackgroundMusicOn());
    quietFrames(15);
    tap(centreOf(options->getEffectButton()));
    EXPECT_FLOAT_EQ(sound.effectsVolume, 0.0f);
    EXPECT_FALSE(config->getIsEffectOn());
    EXPECT_EQ(pictureOf(options->getMusicButton()), "ui/en/set_sound_off.png");
    EXPECT_EQ(pictureOf(options->getEffectButton()), "ui/en/set_sound_off.png");

    // The settings are read again from the reopened store, so a false below has to have been
    // saved. The panel stays on screen and its buttons are tapped again afterwards.
    restart();
    EXPECT_FALSE(GameConfig::shareConfig()->getIsBackgroundMusicOn());
    EXPECT_FALSE(GameConfig::shareConfig()->getIsEffectOn());

    quietFrames(15);
    tap(centreOf(options->getMusicButton()));
    EXPECT_FLOAT_EQ(sound.musicVolume, 1.0f);
    quietFrames(15);
    tap(centreOf(options->getEffectButton()));
    EXPECT_FLOAT_EQ(sound.effectsVolume, 1.0f);
    EXPECT_EQ(pictureOf(options->getMusicButton()), "ui/en/set_sound_on.png");
    restart();
    EXPECT_TRUE(GameConfig::shareConfig()->getIsBackgroundMusicOn());
    EXPECT_TRUE(GameConfig::shareConfig()->getIsEffectOn());
}

TEST_F(SettingsTest, FeedbackOpensTheFeedbackAddress) {
    MainScene* scene = startMainScene();
    SetPanel* set = open(scene, SetPanel::create(-100));
    ASSERT_NE(set, nullptr);
    tap(centreOf(set->getOptionPage()->getFeedbackButton()));
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match at the very start only, which makes it a prefix test.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

TEST_F(SettingsTest, WhileOpenThePanelHoldsTouchesAndBackClosesIt) {
    MainScene* scene = startMainScene();
    SetPanel* set = open(scene, SetPanel::create(-100));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    struct Behind : eng::TargetedTouchDelegate {
        int began = 0;
        // Counts the touch, then returns true to claim it.
        bool onTouchBegan(eng::Touch*) override { return ++began, true; }
    } behind;
    // Stands for whatever lies under the panel: it registers at 0, while the panel was created
    // with -100 and has to take the touch first.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 0, true);
    tap(eng::Vec2(20, 20));
    EXPECT_EQ(behind.began, 0);
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    // The modal count drops as soon as Back is handled; the panel itself leaves the scene later,
    // hence the frames before its parent is checked.
    EXPECT_EQ(scene->m_modalPanelCount, 0);
    quietFrames(30);
    EXPECT_EQ(set->getParent(), nullptr);
    // The same point as before, so the closed panel is what lets this touch through.
    tap(eng::Vec2(20, 20));
    EXPECT_EQ(behind.began, 1);
    // behind lives on the stack, so the dispatcher must drop it before the test returns.
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
}

}  // namespace

namespace {
// Walks depth first, a node before its children, and appends to out without clearing it.
void collectTexts(const eng::Node* n, std::vector<std::string>& out) {
    if (auto* l = dynamic_cast<const eng::LabelTTF*>(n)) out.push_back(l->getString());
    for (const eng::Node* c : n->getChildren()) collectTexts(c, out);
}
}  // namespace

// The support address is a build setting: without one the page names no address and shows no
// empty "Email:" line; with one it shows it after the localized prefix.
TEST_F(SettingsTest, TheAboutPageShowsASupportAddressOnlyWhenTheBuildHasOne) {
    MainScene* scene = startMainScene();
    SetPanel* set = open(scene, SetPanel::create(-100));
    ASSERT_NE(set, nullptr);
    set->selectAboutPanel();
    std::vector<std::string> texts;
    collectTexts(set->getPage(1), texts);
    const std::string address = GD_SUPPORT_EMAIL;
    ASSERT_GE(texts.size(), 2u);  // developer and publisher
    const std::string prefix = getTextByKey("email");
    // An empty prefix would be found in every text, and lines would then count all of them.
    ASSERT_FALSE(prefix.empty());
    int lines = 0;
    for (const std::string& t : texts) {
        // Adds 1 for each text that contains the prefix, wherever it stands in the text.
        lines += t.find(prefix) != std::string::npos;
        if (address.empty()) {
            EXPECT_EQ(t.find('@'), std::string::npos) << t;
        }
    }
    if (address.empty()) {
        EXPECT_EQ(lines, 0);
    } else {
        // Compares whole labels, so the address must follow the prefix directly, with nothing
        // before or after the two.
        EXPECT_NE(std::find(texts.begin(), texts.end(), prefix + address), texts.end());
    }
}
