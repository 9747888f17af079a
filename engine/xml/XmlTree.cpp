/*
 * Builds an XmlElement tree from SAX events. The builder keeps the chain of open elements on a
 * stack; an end tag moves the top one into its parent, or into root when the stack runs empty. The
 * caller's root is assigned only after the whole parse has succeeded, so on failure it keeps its
 * old content.
 */
#include "engine/xml/XmlTree.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/resource/FileUtils.h"
#include "engine/xml/SaxParser.h"

namespace eng {
namespace {

class TreeBuilder : public SaxDelegator {
public:
    explicit TreeBuilder(const SaxParser& parser) : m_parser(parser) {}
    XmlElement root;
    int tooDeepLine = 0;

    void startElement(const char* name, const char** atts) override {
        // The 65th level and all below it are dropped, while m_skipped counts the dropped elements
        // still open so that end tags stay paired. Elements at levels 65 and 66 raise it to 2, and
        // their end tags bring it back to 0 before m_open is touched again.
        if (m_skipped || m_open.size() >= kMaxDepth) {
            if (!m_skipped) tooDeepLine = m_parser.currentLine();
            ++m_skipped;
            return;
        }
        XmlElement e;
        e.name = name;
        e.line = m_parser.currentLine();
        // Names and values alternate up to a null, hence the step of 2.
        for (int i = 0; atts && atts[i]; i += 2) e.attributes.emplace_back(atts[i], atts[i + 1]);
        m_open.push_back(std::move(e));
    }

    void endElement(const char*) override {
        if (m_skipped) {
            --m_skipped;
            return;
        }
        // Moved out before the pop, which destroys the stack's last entry.
        XmlElement e = std::move(m_open.back());
        m_open.pop_back();
        if (m_open.empty())
            root = std::move(e);
        else
            m_open.back().children.push_back(std::move(e));
    }

    void textHandler(const char* s, int len) override {
        if (!m_open.empty() && !m_skipped) m_open.back().text.append(s, static_cast<size_t>(len));
    }

private:
    // No format read this way nests deeply; a runaway document must not exhaust the stack.
    static constexpr size_t kMaxDepth = 64;
    const SaxParser& m_parser;
    int m_skipped = 0;
    std::vector<XmlElement> m_open;
};

}  // namespace

const char* XmlElement::attribute(const char* key) const {
    // The pointer refers to the string stored in this element, so it must not be used after the
    // element is destroyed or moved.
    for (auto& [k, v] : attributes)
        if (k == key) return v.c_str();
    return nullptr;
}

const XmlElement* XmlElement::firstChild(const char* childName) const {
    for (auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

bool parseXmlTree(const char* data, size_t len, const std::string& name, XmlElement& root,
                  std::string& error) {
    SaxParser parser;
    parser.init("UTF-8");
    parser.setQuiet(true);
    // The builder keeps a reference to the parser for line numbers, so the parser is created
    // first.
    TreeBuilder builder(parser);
    parser.setDelegator(&builder);
    if (!parser.parseBuffer(data, len, name)) {
        error = parser.getError();
        return false;
    }
    // Skipped levels do not stop expat, so a document nested too deeply parses without error and
    // has to be refused here.
    if (builder.tooDeepLine) {
        error =
            "\"" + name + "\" line " + std::to_string(builder.tooDeepLine) + ": elements nested too deeply";
        return false;
    }
    root = std::move(builder.root);
    error.clear();
    return true;
}

bool parseXmlTreeFile(const std::string& fullPath, XmlElement& root, std::string& error) {
    std::string data;
    if (!readWholeFile(fullPath, data, error)) return false;
    return parseXmlTree(data.data(), data.size(), fullPath, root, error);
}

}  // namespace eng
