/*
 * Tests the SAX parser by turning its callbacks into one string and comparing that with the
 * expected text. A recorder receives start, end and text events and writes them in order, so a
 * lost, doubled or misplaced event changes the string. The failure tests look at the result, the
 * line number, the error text and the log instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/xml/SaxParser.h"
#include "resources/TestHelpers.h"

namespace {

// Writes every event as text: <name a=v>, "text", </name>; text pieces of one run are joined.
struct Recorder : eng::SaxDelegator {
    std::string out;
    std::string text;
    // Runs before each tag is written, so pieces of text split over several callbacks come out as
    // one quoted run. An empty run writes nothing, which keeps <flipX></flipX> free of quotes.
    void flushText() {
        if (!text.empty()) out += "\"" + text + "\"";
        text.clear();
    }
    void startElement(const char* name, const char** atts) override {
        flushText();
        out += std::string("<") + name;
        // atts holds names and values in turn and ends with a null; the pointer itself may be null
        // as well.
        for (int i = 0; atts && atts[i]; i += 2) out += std::string(" ") + atts[i] + "=" + atts[i + 1];
        out += ">";
    }
    void endElement(const char* name) override {
        flushText();
        out += std::string("</") + name + ">";
    }
    void textHandler(const char* s, int len) override { text.append(s, static_cast<size_t>(len)); }
};

// The encoding and the delegator are set before parsing starts. The fixed name "doc.xml" is what
// the error tests look for.
bool parse(const std::string& doc, Recorder& rec, eng::SaxParser& p, const char* encoding = "UTF-8") {
    p.init(encoding);
    p.setDelegator(&rec);
    return p.parseBuffer(doc.data(), doc.size(), "doc.xml");
}

TEST(SaxParser, DeliversElementsAttributesAndTextInOrder) {
    Recorder rec;
    eng::SaxParser p;
    // Covers an entity, which arrives decoded, a CDATA block, whose "<b>" must stay text, and a
    // self-closing element, which gives both a start and an end event.
    ASSERT_TRUE(
        parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<pack v=\"2\"><animation><name>role &amp; die</name><delay>0.1</delay>"
              "<spriteFrame><![CDATA[a<b>.png]]></spriteFrame><flipX/></animation>"
              "<plist>英雄.plist</plist></pack>",
              rec, p));
    EXPECT_EQ(rec.out,
              "<pack v=2><animation><name>\"role & die\"</name><delay>\"0.1\"</delay>"
              "<spriteFrame>\"a<b>.png\"</spriteFrame><flipX></flipX></animation>"
              "<plist>\"英雄.plist\"</plist></pack>");
    EXPECT_EQ(p.getError(), "");
}

TEST(SaxParser, UsesTheGivenEncodingWhenTheDocumentDeclaresNone) {
    Recorder rec;
    eng::SaxParser p;
    // Byte E9 is é in ISO-8859-1 and would be broken UTF-8 here. Callbacks receive UTF-8, so it
    // arrives as C3 A9.
    ASSERT_TRUE(parse("<n>caf\xE9</n>", rec, p, "ISO-8859-1"));
    EXPECT_EQ(rec.out, "<n>\"caf\xC3\xA9\"</n>");
}

TEST(SaxParser, MalformedDocumentsFailWithTheirLine) {
    struct Case {
        const char* doc;
        int line;
    } cases[] = {
        {"<a>\n<b>\n</a>", 3},        // mismatched end tag
        {"<a>\n<b></b>\n", 3},        // unclosed root
        {"", 1},                      // no element at all
        {"<a x=\"1\" x=\"2\"/>", 1},  // duplicate attribute
        {"<a/>\n<b/>", 2},            // junk after the root
        {"<a>\n\n  &nope;</a>", 3},   // unknown entity
    };
    for (auto& c : cases) {
        Recorder rec;
        eng::SaxParser p;
        testres::LogCapture log;
        EXPECT_FALSE(parse(c.doc, rec, p)) << c.doc;
        EXPECT_EQ(p.getErrorLine(), c.line) << c.doc;
        EXPECT_NE(p.getError().find("doc.xml\" line " + std::to_string(c.line)), std::string::npos)
            << p.getError();
        // Exactly one line, so a failure must not be logged at two levels.
        EXPECT_EQ(log.lines().size(), 1u) << c.doc;
    }
}

TEST(SaxParser, MissingFileFailsWithItsName) {
    eng::SaxParser p;
    p.init();
    testres::LogCapture log;
    EXPECT_FALSE(p.parse("/nonexistent/pack.xml"));
    EXPECT_TRUE(log.contains("/nonexistent/pack.xml"));
}

TEST(SaxParser, ParsesAFileByFullPath) {
    Recorder rec;
    eng::SaxParser p;
    p.init();
    p.setDelegator(&rec);
    ASSERT_TRUE(p.parse(testres::fixture("sheets/format0.plist")));
    // rfind with position 0 tests for a prefix: nothing before the root element may produce an
    // event.
    EXPECT_EQ(rec.out.rfind("<plist version=1.0>", 0), 0u) << rec.out;
    EXPECT_NE(rec.out.find("<key>\"offsetX\"</key><real>\"1.5\"</real>"), std::string::npos) << rec.out;
}

}  // namespace
