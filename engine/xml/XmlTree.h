// A small read-only element tree built from the SAX parser, each element with the line it starts on,
// for formats read as a whole (tile maps, tilesets) whose errors must say where they are.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in file order
    std::string text;  // the element's own text, its pieces joined (children's text excluded)
    std::vector<XmlElement> children;
    int line = 0;

    // The attribute's value, or nullptr when absent.
    const char* attribute(const char* key) const;
    const XmlElement* firstChild(const char* childName) const;
};

// False with `error` ("file" line N: reason) when the document is not well-formed.
bool parseXmlTree(const char* data, size_t len, const std::string& name, XmlElement& root,
                  std::string& error);
bool parseXmlTreeFile(const std::string& fullPath, XmlElement& root, std::string& error);

}  // namespace eng
