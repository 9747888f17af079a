// A whole XML file parsed in place by rapidxml: the buffer lives exactly as long as the tree.
// Used by the layout files and the interval table.
#pragma once

#include <string>
#include <vector>

#include <rapidxml.hpp>

class XmlFile {
public:
    // False (and `error()` says why) when the file cannot be read or is not well-formed.
    bool load(const std::string& name);
    bool parse(const std::string& text, const std::string& name);
    rapidxml::xml_node<>* root() const { return m_doc.first_node(); }
    const std::string& error() const { return m_error; }

    // The attribute's text, "" when absent.
    static const char* attr(const rapidxml::xml_node<>* node, const char* name);
    static bool hasAttr(const rapidxml::xml_node<>* node, const char* name);

private:
    std::vector<char> m_buffer;
    rapidxml::xml_document<> m_doc;
    std::string m_error;
};
