// The start panel's texts: English says "1 target" and "1 coin", and a wrapped text never leaves
// one character alone on its last line.
#include <gtest/gtest.h>

#include "PanelsTestSupport.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/TextRasterizer.h"
#include "screens/GameBeginPanel.h"
#include "screens/ScreenKit.h"

using panelstest::PanelsTest;

namespace {

class StartPanelTextTest : public PanelsTest {};

struct BriefingCase {
    const char* lang;
    // The order matters: the same pair picks the key and then fills the numbers into the text.
    int targets, coins;
    const char* text;
};

TEST_F(StartPanelTextTest, TheBriefingCountsInTheRightForm) {
    const BriefingCase cases[] = {
        {"en", 1, 1, "Collect 1 target; 1 coin is waiting!"},
        {"en", 1, 4, "Collect 1 target; 4 coins are waiting!"},
        {"en", 3, 1, "Collect 3 targets; 1 coin is waiting!"},
        {"en", 3, 4, "Collect 3 targets; 4 coins are waiting!"},
        {"zh-Hans", 1, 1, "收集1个目标，还有1枚金币等你拿！"},
        {"zh-Hant", 3, 4, "收集3個目標，還有4枚金幣等你拿！"},
    };
    for (const BriefingCase& c : cases) {
        // Starts a new scene for each case, which is how the language changes within one test.
        startMainScene(c.lang);
        EXPECT_EQ(
            screens::textWithInts(GameBeginPanel::briefingKey(c.targets, c.coins), {c.targets, c.coins}),
            c.text)
            << c.lang << " " << c.targets << " " << c.coins;
    }
}

TEST_F(StartPanelTextTest, AWrappedTextLeavesNoCharacterAloneOnItsLastLine) {
    startMainScene("zh-Hans");
    eng::TextRasterizer& tr = eng::TextRasterizer::getInstance();
    eng::TextStyle style;
    // Font and size must match those of the label below, or the line counts here would say nothing
    // about it.
    style.font = systemUtil::getFontName();
    style.size = 26;
    style.boxWidth = 300;
    // As many characters as one line holds, and one more.
    std::string line;
    while (tr.layoutLines(line + "关", style).size() == 1) line += "关";
    // line is now the longest run that fits, so at the full width of 300 this text would leave its
    // final character alone on the second line.
    const std::string text = line + "关";
    ASSERT_EQ(tr.layoutLines(text, style).size(), 2u);
    eng::LabelTTF* label = screens::wrappedLabel(text, 26, eng::Color3B(0, 0, 0), 300, 0, true);
    ASSERT_NE(label, nullptr);
    // Lays the text out again at the width the label chose, to see the lines it will show.
    style.boxWidth = label->getDimensions().width;
    std::vector<std::string> lines = tr.layoutLines(text, style);
    ASSERT_EQ(lines.size(), 2u);
    // size() counts bytes: "关" takes three in UTF-8, so the last line needs at least six, which is
    // two characters.
    EXPECT_GE(lines.back().size(), 2 * std::string("关").size()) << "the last line: " << lines.back();
    // A text that fits on one line keeps the whole width.
    eng::LabelTTF* one = screens::wrappedLabel("第3关", 26, eng::Color3B(0, 0, 0), 300, 0, true);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getDimensions().width, 300);
}

}  // namespace
