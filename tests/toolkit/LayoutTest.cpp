// Layouts from XML: flows of rows, columns and absolute boxes, every widget kind, lookup by id,
// colour names, and broken files.
#include <gtest/gtest.h>

#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Image.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ProgressBar.h"
#include "ui/StrokeLabel.h"
#include "ui/Text.h"

using eng::Size;
using eng::Vec2;

// Parses XML into ui::Layout trees, looks widgets up by id and compares position, size, type and
// colour with values worked out by hand. Inline XML goes through layout(), whose RefPtr keeps the
// tree alive for the test, and at() then reads positions in the space of the widget's own box. XML
// files go through Layout::create instead. In the flowing boxes y points up and a child is placed
// by its top left corner, so a first child sits at x = padding and y = height - padding.
class LayoutTest : public ToolkitTest {
protected:
    // Parse failures are reported with EXPECT_TRUE because gtest's fatal ASSERT macros need a
    // function returning void, and this one returns the layout.
    eng::RefPtr<ui::Layout> layout(const std::string& xml) {
        eng::RefPtr<ui::Layout> l(new ui::Layout());
        // The RefPtr took its own reference, so the one from new is dropped here. Without this the
        // count would never reach zero and each test would leak its tree.
        l->release();
        EXPECT_TRUE(l->initWithText(xml, "test layout"));
        return l;
    }
    // A missing id gives (-999, -999), a point none of the tables expects, so the comparison fails
    // with a readable value instead of a null dereference.
    static Vec2 at(ui::Layout* l, int id) {
        eng::Node* n = l->getChildById(id);
        return n ? n->getPosition() : Vec2(-999, -999);
    }
};

// Each case lays out one root box and compares where its children land. The root's type picks the
// flow: 0 runs to the right, 1 runs downwards, 2 is absolute and 5 puts every child at the same
// corner.
TEST_F(LayoutTest, BoxesFlowTheirChildren) {
    const char* button = R"(normal="item40.png" selected="item40.png")";
    struct Case {
        const char* name;
        std::string xml;
        std::vector<std::pair<int, Vec2>> expected;  // id -> position in its box
    };
    // In the row, 40-point buttons step by 40 + 5, so x goes 10, 55, 100 while y stays at 100 - 10
    // = 90. In the column, image 1 jumps to (30, 200) and the flow goes on from there: 200 - 40 -
    // 5 = 155, then 110. Image 3 gives x="0" y="0" and still follows the flow, so zeros count as
    // no position. In the absolute box the first image without coordinates lands on the point of
    // the one before it, and the next at (0, 0).
    const Case table[] = {
        {"row",
         std::string(R"(<root type="0" width="300" height="100" padding="10" margin="5">)") +
             "<button id=\"1\" " + button + "/><button id=\"2\" " + button + "/><button id=\"3\" " + button +
             "/></root>",
         {{1, {10, 90}}, {2, {55, 90}}, {3, {100, 90}}}},
        {"column with a jump",
         std::string(R"(<root type="1" width="300" height="400" padding="10" margin="5">)") +
             R"(<space id="9" width="20" height="20"/><image id="1" src="item40.png" x="30" y="200"/>)" +
             R"(<image id="2" src="item40.png"/><image id="3" src="item40.png" x="0" y="0"/></root>)",
         {{1, {30, 200}}, {2, {30, 155}}, {3, {30, 110}}}},
        {"absolute",
         std::string(R"(<root type="2" width="300" height="400" padding="10">)") +
             R"(<image id="1" src="item40.png" x="50" y="60"/><image id="2" src="item40.png"/>)" +
             R"(<image id="3" src="item40.png"/><image id="4" src="item40.png" x="7" y="8"/></root>)",
         {{1, {50, 60}}, {2, {50, 60}}, {3, {0, 0}}, {4, {7, 8}}}},
        {"stacked",
         std::string(R"(<root type="5" width="300" height="400" padding="10">)") +
             R"(<image id="1" src="item40.png"/><image id="2" src="item40.png"/></root>)",
         {{1, {10, 390}}, {2, {10, 390}}}},
        {"unknown elements do not advance",
         std::string(R"(<root type="0" width="300" height="100" padding="0" margin="0">)") +
             R"(<image id="1" src="item40.png"/><gadget id="5" width="90"/><image id="2" src="item40.png"/></root>)",
         {{1, {0, 100}}, {2, {40, 100}}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The RefPtr lives for one pass of the loop, so each case's tree is released before the
        // next is built.
        auto l = layout(c.xml);
        for (auto& [id, pos] : c.expected) EXPECT_EQ(at(l.get(), id), pos) << "id " << id;
        // Id 5 belongs to the unknown gadget element, which must leave no node behind. The other
        // cases don't use that id, so the check holds for them as well.
        EXPECT_EQ(l->getChildById(5), nullptr);
    }
}

// Two levels of boxes show that padding adds up: the layout holds a single root box, itself inset
// by its padding, and that box insets its children again.
TEST_F(LayoutTest, NestedBoxesAndTheRootPlacement) {
    auto l = layout(R"(<root type="1" width="400" height="300" padding="10" margin="4">
        <layout type="0" width="200" height="50" padding="5" margin="2" background="square20.png">
            <image id="1" src="item40.png"/><image id="2" src="item40.png"/>
        </layout>
        <image id="3" src="item40.png"/>
    </root>)");
    EXPECT_EQ(l->getContentSize(), Size(400, 300));
    // Fatal, because front() on an empty child list would be undefined behaviour.
    ASSERT_EQ(l->getChildrenCount(), 1u);
    eng::Node* root = l->getChildren().front();
    EXPECT_EQ(root->getPosition(), Vec2(10, 290));  // so its children begin 20 from the corner
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 1));
    // The row above takes its height of 50 plus the margin of 4, which makes the 54.
    EXPECT_EQ(at(l.get(), 3), Vec2(10, 290 - 54));
    // The inner box has no id, so it is reached through the parent of one of its images.
    eng::Node* row = l->getChildById(1)->getParent();
    EXPECT_EQ(row->getPosition(), Vec2(10, 290));
    EXPECT_EQ(row->getContentSize(), Size(200, 50));
    // Inside the row x is padding 5 + image 40 + margin 2 = 47, and y is height 50 - padding 5 =
    // 45.
    EXPECT_EQ(at(l.get(), 2), Vec2(47, 45));
    EXPECT_EQ(row->getChildrenCount(), 3u);  // the border and two images
}

// Id 8 occurs twice, and the deeper one comes first in the text. A plain depth-first search would
// return that one, so the test fails unless the lookup compares depth. The two use different
// images, and the size tells which was found.
TEST_F(LayoutTest, ChildByIdPrefersTheShallowestMatch) {
    auto l = layout(R"(<root type="1" width="400" height="400">
        <layout type="1" width="300" height="300">
            <layout type="1" width="200" height="200">
                <layout type="1" width="100" height="100"><image id="7" src="item40.png"/>
                    <image id="8" src="square20.png"/></layout>
            </layout>
            <image id="8" src="item40.png"/>
        </layout>
    </root>)");
    ASSERT_NE(l->getChildById(7), nullptr);
    // Id 7 sits in the innermost of four nested boxes, so finding it shows that the search goes
    // all the way down.
    EXPECT_EQ(l->getChildById(7)->getContentSize(), Size(40, 40));
    ASSERT_NE(l->getChildById(8), nullptr);
    EXPECT_EQ(l->getChildById(8)->getContentSize(), Size(40, 40));  // the shallower one
    EXPECT_EQ(l->getChildById(99), nullptr);
}

// One column holds an element of each kind. Each dynamic_cast checks two things at once, that the
// id was found and that the element became the right class, since a null from either cause fails
// the check.
TEST_F(LayoutTest, EveryWidgetKind) {
    auto l = layout(R"(<root type="1" width="640" height="1000">
        <image id="1" src="item40.png" rotate="30"/>
        <button id="2" normal="item40.png" label="Go" label_color="mauve"/>
        <button id="3" normal="item40.png" selected="square20.png" label_color="gold2"/>
        <checkbox id="4" label="Sound"/>
        <listview id="5" width="200" height="100" vertical="false" scrollbar="true" column="2"/>
        <pageview id="6" width="300" height="120" mask="true"/>
        <text id="7" width="200" height="60" content="a&#10;b"/>
        <progressbar id="8" background="square20.png" progress="item40.png"/>
        <strokelabel id="9" width="0" height="0" text="Stroke" color="red"/>
        <label id="10" width="200" height="40" text="Plain" fontSize="20" color="cyan"/>
        <space width="10" height="10"/>
    </root>)");
    EXPECT_FLOAT_EQ(l->getChildById(1)->getRotation(), 30);
    auto* b2 = dynamic_cast<ui::Button*>(l->getChildById(2));
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->getSelectedNode(), nullptr);  // no selected image named
    eng::LabelTTF* caption = nullptr;           // the button's built-in label
    // The label is found by type among the button's children, as it carries no id of its own.
    for (eng::Node* c : b2->getChildren())
        if (auto* t = dynamic_cast<eng::LabelTTF*>(c)) caption = t;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Go");
    EXPECT_EQ(caption->getColor(), eng::Color3B::white());  // "mauve" is no colour of the table
    auto* b3 = dynamic_cast<ui::Button*>(l->getChildById(3));
    ASSERT_NE(b3, nullptr);
    EXPECT_NE(b3->getSelectedNode(), nullptr);
    for (eng::Node* c : b3->getChildren())
        if (auto* t = dynamic_cast<eng::LabelTTF*>(c)) {
            // gold2 has an entry of its own, different from the (255, 228, 85) that ColourNames
            // expects for gold.
            EXPECT_EQ(t->getColor(), eng::Color3B(232, 208, 141));
        }
    EXPECT_NE(dynamic_cast<ui::Checkbox*>(l->getChildById(4)), nullptr);
    auto* list = dynamic_cast<ListView*>(l->getChildById(5));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), Size(200, 100));
    EXPECT_NE(dynamic_cast<PageView*>(l->getChildById(6)), nullptr);
    auto* text = dynamic_cast<ui::Text*>(l->getChildById(7));
    ASSERT_NE(text, nullptr);
    // The XML has &#10; and not a real line break because a parser turns a raw newline inside an
    // attribute into a space. The reference survives as a newline, so the text splits into two
    // lines, one child each.
    EXPECT_EQ(text->getContent()->getChildrenCount(), 2u);
    auto* bar = dynamic_cast<ui::ProgressBar*>(l->getChildById(8));
    ASSERT_NE(bar, nullptr);
    // The element gives no value, so this is the starting value: a full bar.
    EXPECT_FLOAT_EQ(bar->getValue(), 100);
    EXPECT_NE(dynamic_cast<ui::StrokeLabel*>(l->getChildById(9)), nullptr);
    auto* label = dynamic_cast<eng::LabelTTF*>(l->getChildById(10));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), eng::Color3B(0, 255, 255));
    // No alignment is given in the XML, so this pins the default.
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextAlign::Left);
}

// The names map to the layout's own palette and not to the usual web colours: green is (24, 255,
// 0), for example. Case matters, and a name the table lacks comes back as white, as "Red" does.
TEST_F(LayoutTest, ColourNames) {
    struct Case {
        const char* name;
        eng::Color3B rgb;
    };
    const Case table[] = {{"green", {24, 255, 0}},    {"blue2", {0, 74, 128}}, {"gray", {100, 100, 100}},
                          {"cyan2", {169, 217, 227}}, {"black", {0, 0, 0}},    {"", {255, 255, 255}},
                          {"Red", {255, 255, 255}},   {"gold", {255, 228, 85}}};
    for (const Case& c : table) EXPECT_EQ(ui::Layout::colorByName(c.name), c.rgb) << c.name;
}

TEST_F(LayoutTest, BrokenFilesAndMissingNumbers) {
    // Must exist before the create calls, since it counts the messages logged while it is alive.
    CapturedLog log;
    EXPECT_EQ(ui::Layout::create("no_such_layout.xml"), nullptr);
    EXPECT_EQ(ui::Layout::create("broken_layout.xml"), nullptr);
    // One message for each of the two failed calls.
    EXPECT_EQ(log.count("Layout"), 2u);
    // junk numbers read as their leading number or 0; a missing image skips the widget
    auto l = layout(R"(<root type="0" width="12abc" height="x" padding="-"><image id="1" src=""/>
        <image id="2" src="item40.png"/></root>)");
    // "12abc" reads as 12 and "x" as 0. The padding of "-" is 0 too, which puts the first widget
    // at (0, 0) below.
    EXPECT_EQ(l->getContentSize(), Size(12, 0));
    EXPECT_EQ(l->getChildById(1), nullptr);
    EXPECT_EQ(at(l.get(), 2), Vec2(0, 0));
    ui::Layout* fromFile = ui::Layout::create("layout_row.xml");
    ASSERT_NE(fromFile, nullptr);
    // Same place as button 2 in the row case above: 10 + 40 + 5 = 55 across and 90 up.
    EXPECT_EQ(at(fromFile, 2), Vec2(55, 90));
}

// Reads the real layout file and pins the ids 2 and 100 together with the classes behind them.
// Renumbering either element in the XML makes this fail.
TEST_F(LayoutTest, ShippedNoticeBoxHasItsMessageAndCloseButton) {
    ui::Layout* l = ui::Layout::create("res/layout/noticeNodeXml.xml");
    ASSERT_NE(l, nullptr);
    auto* message = dynamic_cast<eng::LabelTTF*>(l->getChildById(2));
    ASSERT_NE(message, nullptr);
    message->setString("A message");
    // This is the colour named blue2 in ColourNames. It is read after setString, so changing the
    // text must leave the colour alone.
    EXPECT_EQ(message->getColor(), eng::Color3B(0, 74, 128));
    EXPECT_NE(dynamic_cast<ui::Button*>(l->getChildById(100)), nullptr);
}
