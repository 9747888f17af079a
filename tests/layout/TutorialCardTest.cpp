// The level 1 guide card at every shape and language: its text keeps off the border and never
// leaves one character alone on its last line, and the card leaves every direction button and the
// level's way clear.
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "LayoutTestSupport.h"
#include "app/MainScene.h"
#include "config/ConfigRows.h"
#include "config/SystemUtil.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/TextRasterizer.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "screens/NoviceGuidePanel.h"

using layouttest::LayoutTest;

namespace {

// Both axes compare strictly, so boxes that merely share an edge do not overlap: one ending at x =
// 100 and one starting at x = 100 give false.
bool overlap(const layout::Box& a, const layout::Box& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Counts characters, not bytes, in a UTF-8 line: continuation bytes have the top bits 10 and are
// skipped, so a three-byte character counts once. Spaces are skipped as well, so "é a" is four
// bytes but gives 2.
int visibleChars(const std::string& line) {
    int n = 0;
    for (unsigned char c : line) n += (c & 0xc0) != 0x80 && c != ' ';
    return n;
}

}  // namespace

class TutorialCardTest : public LayoutTest {};

TEST_F(TutorialCardTest, TextInsideTheBorderAndTheButtonsClear) {
    for (const layouttest::Shape& shape : layouttest::shapes()) {
        for (const std::string& lang : layouttest::languages()) {
            SCOPED_TRACE(shape.name() + " " + lang);
            start(shape, lang);
            hideTitle();
            Singleton<GamePassManager>::getInstance()->challengePass(1);
            run(1.0f);
            // The cast gives null for a view of another type as well as for no view. ASSERT then
            // leaves the whole test, because the lines below dereference the result.
            auto* view = dynamic_cast<PassView*>(scene->m_currentView);
            ASSERT_NE(view, nullptr);
            auto* guide = dynamic_cast<NoviceGuidePanel*>(view->getControls()->getGuidePanel());
            ASSERT_NE(guide, nullptr);
            const layout::Box card = layout::worldBox(guide->getCard());
            for (eng::Sprite* button : view->getControls()->getButtons())
                EXPECT_FALSE(overlap(card, layout::worldBox(button))) << "button " << button->getTag();
            cfg::PassContent content = cfg::passContent(cfg::passRow(1).monsterConfigId);
            // Entries 0 and 1 are both read in the loop below, so a shorter list has to stop the
            // test here.
            ASSERT_GE(content.startPosition.size(), 2u);
            for (const layout::Box& cell :
                 layout::reachableCellBoxes(*view, content.startPosition[0], content.startPosition[1]))
                EXPECT_FALSE(overlap(card, cell)) << "over the way at " << cell.minX << "," << cell.minY;
            auto* label = dynamic_cast<eng::LabelTTF*>(guide->getLabel());
            ASSERT_NE(label, nullptr);
            const layout::Box text = layout::worldBox(label);
            const float margin = 20;  // the border is drawn this far into the card
            // The left limit is 150 instead of the margin used for the other three sides.
            EXPECT_GE(text.minX, card.minX + 150) << "clear of the hero";
            EXPECT_LE(text.maxX, card.maxX - margin);
            EXPECT_GE(text.minY, card.minY + margin);
            EXPECT_LE(text.maxY, card.maxY - margin);
            // The label's text is laid out again with its own font size and box width, because the
            // check needs the separate lines. A different width here would break them elsewhere
            // and test the wrong last line.
            eng::TextStyle style;
            style.font = systemUtil::getFontName();
            style.size = label->getFontSize();
            style.boxWidth = label->getDimensions().width;
            const std::vector<std::string> lines =
                eng::TextRasterizer::getInstance().layoutLines(label->getString(), style);
            ASSERT_FALSE(lines.empty());
            // Text that fits on one line is exempt, since its only line cannot be a leftover of a
            // longer one.
            if (lines.size() > 1) {
                EXPECT_GT(visibleChars(lines.back()), 1) << lines.back();
            }
            finish();
        }
    }
}
