/*
 * Reads a file into text and parses a private, writable copy of it, leaving either a tree with a
 * root or an error message.
 */
#include "action/XmlFile.h"

#include "engine/resource/FileUtils.h"

bool XmlFile::load(const std::string& name) {
    std::string text;
    if (!eng::FileUtils::getInstance().getFileData(name, text)) {
        m_error = "cannot read " + name;
        return false;
    }
    return parse(text, name);
}

bool XmlFile::parse(const std::string& text, const std::string& name) {
    // The old nodes point into the buffer, so the tree goes before the buffer is overwritten.
    m_doc.clear();
    m_buffer.assign(text.begin(), text.end());
    // rapidxml stops at a terminating zero, which the copied text does not include.
    m_buffer.push_back('\0');
    // rapidxml reports malformed input only by throwing; nothing else here throws.
    try {
        m_doc.parse<0>(m_buffer.data());
    } catch (const rapidxml::parse_error& e) {
        m_doc.clear();
        m_error = name + ": " + e.what();
        return false;
    }
    if (!root()) {
        m_error = name + ": no root element";
        return false;
    }
    return true;
}

const char* XmlFile::attr(const rapidxml::xml_node<>* node, const char* name) {
    // A null node counts as having no attributes, so lookups can be chained without a test.
    const rapidxml::xml_attribute<>* a = node ? node->first_attribute(name) : nullptr;
    return a ? a->value() : "";
}

bool XmlFile::hasAttr(const rapidxml::xml_node<>* node, const char* name) {
    return node && node->first_attribute(name);
}
