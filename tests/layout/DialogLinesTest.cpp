// The dialog's top decoration lines, with the shipped pictures, stay inside its box on each
// background the game uses.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/base/RefPtr.h"
#include "ui/Dialog.h"

// Adds nothing to EngineTest; it gives the test its own suite name.
class DialogLinesTest : public EngineTest {};

TEST_F(DialogLinesTest, TopLinesStayInsideTheBox) {
    layouttest::openHost({640, 1136});
    for (const char* background : {"ui/dialog_back.png", "ui/dialog_back_2.png"}) {
        SCOPED_TRACE(background);
        // The RefPtr keeps the dialog alive for one pass of the loop; the container and line
        // pointers below are borrowed from it.
        eng::RefPtr<Dialog> dialog(Dialog::dialogWithMessage("?", 0, nullptr, nullptr, background, 0, 0));
        ASSERT_NE(dialog.get(), nullptr);
        eng::Node* container = dialog->getContainer();
        const eng::Size box = container->getContentSize();
        ASSERT_GT(box.width, 0);
        float leftEnd = 0;
        // The left line has to come first: its right edge is kept in leftEnd and compared when the
        // right line is reached. The comparison is strict, so lines that merely touch, such as one
        // ending and one starting at 300, fail too.
        for (int tag : {Dialog::kTopLineLeftTag, Dialog::kTopLineRightTag}) {
            eng::Node* line = container->getChildByTag(tag);
            ASSERT_NE(line, nullptr) << tag;
            const eng::Rect r = line->boundingBox();
            EXPECT_GE(r.getMinX(), 0) << tag;
            EXPECT_LE(r.getMaxX(), box.width) << tag;
            EXPECT_LE(r.getMaxY(), box.height) << tag;
            if (tag == Dialog::kTopLineLeftTag)
                leftEnd = r.getMaxX();
            else
                EXPECT_LT(leftEnd, r.getMinX()) << "the two lines run into each other";
        }
    }
}
