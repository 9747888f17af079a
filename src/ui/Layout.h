// ui::Layout: a tree of widgets built from an XML layout file. The root element and every
// "layout" element are boxes that flow their children in a row, a column, at absolute points or
// on top of each other; other elements make widgets, tagged with their `id`.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace rapidxml {
template <class Ch>
class xml_node;
}

namespace ui {

class Layout : public eng::Node {
public:
    // None (and a log line) when the file cannot be read or is not well-formed XML.
    static Layout* create(const char* file);
    bool initWithXML(const char* file);
    // The same from the text of a layout; `name` only labels log lines.
    bool initWithText(const std::string& text, const std::string& name);
    // A direct child with the tag first, else the first match in each child's subtree in order.
    eng::Node* getChildById(int id) const;
    static eng::Color3B colorByName(const std::string& name);

private:
    using Element = rapidxml::xml_node<char>;
    bool build(const Element* root);
    void layoutBox(const Element* box, eng::Node* parent, eng::Vec2 at);
    eng::Node* createWidget(const Element* e) const;
    std::string m_name;
};

// The search getChildById uses, on any subtree.
eng::Node* findChildById(const eng::Node* node, int id);

}  // namespace ui
