/*
 * Parses a layout and turns it into a tree of nodes in one pass. initWithXML and initWithText each
 * parse into a local XmlFile and pass its root to build, which sizes the layout and starts
 * layoutBox. That method calls itself for nested boxes and createWidget for other elements, moving
 * a cursor along as it goes. Since y grows upward, boxes are filled from their top edge down, and
 * children hang from their top-left corners. No element is kept after building; widgets are found
 * again by tag.
 */
#include "ui/Layout.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "action/XmlFile.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/BorderNode.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ProgressBar.h"
#include "ui/StrokeLabel.h"
#include "ui/Text.h"

using eng::Vec2;

namespace ui {
namespace {

const char* attr(const rapidxml::xml_node<char>* e, const char* name) {
    return XmlFile::attr(e, name);
}
// Text that does not begin with a number reads as 0, so a misspelt box type gives a row and not an
// error.
int intAttr(const rapidxml::xml_node<char>* e, const char* name) {
    return std::atoi(attr(e, name));
}
float realAttr(const rapidxml::xml_node<char>* e, const char* name) {
    return static_cast<float>(std::atof(attr(e, name)));
}
// Lengths in the file are pixels.
float lengthAttr(const rapidxml::xml_node<char>* e, const char* name) {
    // With a content scale factor of 2, a length of 100 in the file becomes 50 units.
    return realAttr(e, name) / eng::Director::getInstance()->getContentScaleFactor();
}
bool isBox(const rapidxml::xml_node<char>* e) {
    return std::strcmp(e->name(), "layout") == 0;
}
eng::Sprite* spriteOrNone(const char* image) {
    return *image ? eng::Sprite::create(image) : nullptr;
}

}  // namespace

Layout* Layout::create(const char* file) {
    auto* l = new Layout();
    if (!l->initWithXML(file)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layout::initWithXML(const char* file) {
    m_name = file ? file : "";
    XmlFile xml;
    if (!xml.load(m_name)) {
        eng::logLine("Layout: %s", xml.error().c_str());
        return false;
    }
    return build(xml.root());
}

bool Layout::initWithText(const std::string& text, const std::string& name) {
    m_name = name;
    XmlFile xml;
    if (!xml.parse(text, name)) {
        eng::logLine("Layout: %s", xml.error().c_str());
        return false;
    }
    return build(xml.root());
}

// Succeeds even if single widgets could not be made; only a parse failure makes the init methods
// fail.
bool Layout::build(const Element* root) {
    const float h = lengthAttr(root, "height"), pad = lengthAttr(root, "padding");
    setContentSize(eng::Size(lengthAttr(root, "width"), h));
    layoutBox(root, this, Vec2(pad, h - pad));
    return true;
}

// `at` is the box's top-left corner in the parent's coordinates. The box gets a container node of
// its own, so its children are placed relative to that container and move with it.
void Layout::layoutBox(const Element* box, eng::Node* parent, Vec2 at) {
    const float w = lengthAttr(box, "width"), h = lengthAttr(box, "height");
    const float pad = lengthAttr(box, "padding"), margin = lengthAttr(box, "margin");
    const int type = intAttr(box, "type");
    eng::Node* container = eng::Node::create();
    container->setContentSize(eng::Size(w, h));
    container->setAnchorPoint(Vec2(0, 1));
    container->setPosition(at);
    parent->addChild(container);
    if (*attr(box, "background")) {
        // The background is optional: if the border cannot be made, the box is laid out without
        // it.
        if (BorderNode* border = BorderNode::borderWithImage(w, h, attr(box, "background"))) {
            border->setAnchorPoint(Vec2(0, 1));
            border->setPosition(0, h);
            container->addChild(border);
        }
    }
    // The top-left corner of the next child, in container coordinates: height 100 and padding 5
    // start it at (5, 95).
    Vec2 cursor(pad, h - pad);
    for (const Element* c = box->first_node(); c; c = c->next_sibling()) {
        eng::Size size;
        const bool hasXY = XmlFile::hasAttr(c, "x") && XmlFile::hasAttr(c, "y");
        const Vec2 xy(lengthAttr(c, "x"), lengthAttr(c, "y"));
        if (isBox(c)) {
            layoutBox(c, container, cursor);
            // A nested box takes the room its attributes declare, whatever its children really
            // cover.
            size = eng::Size(lengthAttr(c, "width"), lengthAttr(c, "height"));
        } else {
            eng::Node* widget = createWidget(c);
            // A skipped element takes no room, not even the margin.
            if (!widget) continue;
            // In a row or column an explicit point also moves the siblings that follow, since they
            // continue from it. A point of (0, 0) counts as not given here.
            if (hasXY && (xy.x != 0 || xy.y != 0)) cursor = xy;
            widget->setAnchorPoint(Vec2(0, 1));
            widget->setPosition(cursor);
            container->addChild(widget);
            size = widget->getContentSize();
        }
        switch (type) {
            case 0:
                // A row: from x 5, a child 30 wide with margin 4 puts the next one at 39.
                cursor.x += size.width + margin;
                break;
            case 1:
                // A column goes down, so height and margin are subtracted.
                cursor.y -= size.height + margin;
                break;
            case 2:
                // A widget with both x and y leaves the cursor on that point, so a following child
                // without them lands there too; after anything else the cursor returns to the
                // origin.
                cursor = !isBox(c) && hasXY ? xy : Vec2();
                break;
            default:
                // Other types leave the cursor alone, so the children pile up on one corner.
                break;
        }
    }
}

eng::Node* Layout::createWidget(const Element* e) const {
    const std::string name = e->name();
    const float w = lengthAttr(e, "width"), h = lengthAttr(e, "height");
    eng::Node* widget = nullptr;
    if (name == "space") {
        // Returns ahead of the tagging below, so an id on a space is not applied.
        return Space::create(eng::Size(w, h));
    } else if (name == "image") {
        if (Image* img = Image::create(attr(e, "src"))) {
            img->setRotation(realAttr(e, "rotate"));
            widget = img;
        }
    } else if (name == "button") {
        Button* b =
            Button::create(spriteOrNone(attr(e, "normal")), spriteOrNone(attr(e, "selected")), nullptr);
        if (b) {
            b->setLabel(attr(e, "label"));
            b->setLabelColor(colorByName(attr(e, "label_color")));
        }
        widget = b;
    } else if (name == "checkbox") {
        widget = Checkbox::create(attr(e, "label"), nullptr, nullptr);
    } else if (name == "listview") {
        // The list is vertical unless the attribute is exactly "false", while the scroll bar needs
        // exactly "true". A column count below 1 is raised to 1 by ListView::init.
        ListView* l = ListView::create(
            eng::Size(w, h), intAttr(e, "column"),
            std::strcmp(attr(e, "vertical"), "false") == 0 ? ListView::kHorizontal : ListView::kVertical,
            true, 0);
        if (l) l->showScrollBar(std::strcmp(attr(e, "scrollbar"), "true") == 0);
        widget = l;
    } else if (name == "pageview") {
        widget = PageView::create(eng::Size(w, h), std::strcmp(attr(e, "mask"), "true") == 0);
    } else if (name == "text") {
        widget = Text::create(w, h, attr(e, "content"), 0);
    } else if (name == "progressbar") {
        ProgressBar* p = ProgressBar::create(attr(e, "background"), attr(e, "progress"));
        if (p) {
            // The bar starts full, on a scale of 0 to 100, until its owner sets a value.
            p->setMax(100);
            p->setValue(100);
        }
        widget = p;
    } else if (name == "strokelabel") {
        widget = StrokeLabel::create(attr(e, "text"), systemUtil::getFontName().c_str(),
                                     26 / eng::Director::getInstance()->getContentScaleFactor(),
                                     eng::Color3B::black(), colorByName(attr(e, "color")), w, h, 0);
    } else if (name == "label") {
        eng::LabelTTF* l =
            eng::LabelTTF::create(attr(e, "text"), systemUtil::getFontName(), lengthAttr(e, "fontSize"),
                                  eng::Size(w, h), eng::TextAlign::Left);
        if (l) l->setColor(colorByName(attr(e, "color")));
        widget = l;
    } else {
        eng::logDebug("Layout %s: skipped the unknown element <%s>", m_name.c_str(), name.c_str());
        return nullptr;
    }
    if (!widget) {
        eng::logLine("Layout %s: could not make the <%s> with id %d", m_name.c_str(), name.c_str(),
                     intAttr(e, "id"));
        return nullptr;
    }
    // Ids are not checked for duplicates; a search returns the first match it meets.
    widget->setTag(intAttr(e, "id"));
    return widget;
}

eng::Node* findChildById(const eng::Node* node, int id) {
    // The direct children are all checked before any subtree is entered: if the first child holds
    // a grandchild tagged 7 and the second child is itself tagged 7, the second child is returned.
    for (eng::Node* c : node->getChildren())
        if (c->getTag() == id) return c;
    for (eng::Node* c : node->getChildren())
        if (eng::Node* found = findChildById(c, id)) return found;
    return nullptr;
}

eng::Node* Layout::getChildById(int id) const {
    return findChildById(this, id);
}

// Names match exactly, including case, and an unknown or empty name gives white. The shades are
// the table's own: "blue" is (0, 156, 255).
eng::Color3B Layout::colorByName(const std::string& name) {
    static const std::map<std::string, eng::Color3B> kColours = {
        {"white", {255, 255, 255}},   {"red", {255, 0, 0}},         {"green", {24, 255, 0}},
        {"blue", {0, 156, 255}},      {"blue2", {0, 74, 128}},      {"purple", {255, 0, 252}},
        {"orange", {255, 150, 0}},    {"yellow", {255, 228, 0}},    {"gray", {100, 100, 100}},
        {"black", {0, 0, 0}},         {"gold", {255, 228, 85}},     {"gold2", {232, 208, 141}},
        {"cyan", {0, 255, 255}},      {"purple2", {212, 158, 247}}, {"cyan1", {98, 159, 165}},
        {"yellow1", {237, 228, 150}}, {"cyan2", {169, 217, 227}},
    };
    auto it = kColours.find(name);
    return it == kColours.end() ? eng::Color3B::white() : it->second;
}

}  // namespace ui
