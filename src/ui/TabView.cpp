/*
 * Shows one content node at a time with a bar of tab labels along one edge. addTab appends to
 * m_labels and m_contents together, so one index names a tab in both, and removeTab empties a
 * content slot without shifting the rest. A touch on a label and setCurrentTab both end in
 * showTab, which takes the old content off, puts the new one on and tells the listeners. The
 * references in m_contents keep a content alive while it is off the view.
 */
#include "ui/TabView.h"

#include <algorithm>

#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/BorderNode.h"

using eng::Vec2;

namespace ui {

TabLabel* TabLabel::labelWithImage(const eng::Size& size, const char* title, eng::Sprite* normal,
                                   eng::Sprite* selected) {
    return eng::createAutoreleased<TabLabel>(size, title, normal, selected);
}

bool TabLabel::init(const eng::Size& size, const char* title, eng::Sprite* normal, eng::Sprite* selected) {
    if (!normal || !selected) return false;
    setContentSize(size);
    m_normal = normal;
    m_selectedSprite = selected;
    // Both pictures are stretched from their corner to fill the tab; one with an empty side is
    // left unscaled, which avoids a division by zero.
    for (eng::Sprite* s : {normal, selected}) {
        s->setAnchorPoint(Vec2(0, 0));
        const eng::Size c = s->getContentSize();
        if (c.width > 0 && c.height > 0) s->setScale(size.width / c.width, size.height / c.height);
    }
    m_text = eng::LabelTTF::create(title ? title : "", systemUtil::getFontName(), size.height * 0.7f);
    if (m_text) {
        m_text->setPosition(size.width / 2, size.height / 2);
        addChild(m_text, 1);
    }
    addChild(normal, 0);
    return true;
}

void TabLabel::setSelected(bool selected) {
    if (selected == m_selected) return;
    // The old picture must come off before the flag changes, since getShownSprite is asked again
    // afterwards for the new one.
    removeChild(getShownSprite(), false);
    m_selected = selected;
    addChild(getShownSprite(), 0);
    if (m_text) m_text->setColor(selected ? m_selectedColor : eng::Color3B::white());
}

TabView* TabView::create(const eng::Size& size, int style, const char* borderImage, const char* tabImage,
                         const char* selectedTabImage) {
    auto* v = new TabView();
    if (!v->initWithSizeAndStyle(size, style, borderImage, tabImage, selectedTabImage)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool TabView::initWithSizeAndStyle(const eng::Size& size, int style, const char* borderImage,
                                   const char* tabImage, const char* selectedTabImage) {
    // Setting up again starts from an empty view: old tabs go and no tab is current, but the
    // listeners stay.
    removeAllChildren();
    m_labels.clear();
    m_contents.clear();
    m_current = -1;
    m_boxSize = size;
    m_style = style;
    m_tabImage = tabImage ? tabImage : "";
    m_selectedTabImage = selectedTabImage ? selectedTabImage : "";
    setContentSize(size);
    m_tabBar = eng::Node::create();
    switch (edge()) {
        case kBottom:
            m_tabBar->setContentSize(eng::Size(size.width, m_tabSize.height));
            break;
        case kLeft:
            m_tabBar->setContentSize(eng::Size(m_tabSize.width, size.height));
            break;
        case kRight:
            m_tabBar->setContentSize(eng::Size(m_tabSize.width, size.height));
            m_tabBar->setAnchorPoint(Vec2(1, 0));
            m_tabBar->setPosition(size.width, 0);
            break;
        default:  // top
            m_tabBar->setContentSize(eng::Size(size.width, m_tabSize.height));
            m_tabBar->setAnchorPoint(Vec2(0, 1));
            m_tabBar->setPosition(0, size.height);
            break;
    }
    addChild(m_tabBar, 1);
    if (!(style & kNoBorder) && borderImage && *borderImage) {
        if (BorderNode* border = BorderNode::borderWithImage(getBorderSize(), borderImage)) {
            if (edge() == kBottom) border->setPosition(0, m_tabSize.height);
            addChild(border, 0);
        }
    }
    return true;
}

eng::Size TabView::getBorderSize() const {
    if (isSideBar()) return eng::Size(m_boxSize.width - m_tabSize.width, m_boxSize.height);
    return eng::Size(m_boxSize.width, m_boxSize.height - m_tabSize.height);
}

eng::Size TabView::getClientAreaSize() const {
    // This takes 4 pixels off each side, turned into points: at a scale factor of 2 a border of
    // 300 by 200 leaves 296 by 196.
    const float inset = 2 * 4 / eng::Director::getInstance()->getContentScaleFactor();
    eng::Size b = getBorderSize();
    return eng::Size(b.width - inset, b.height - inset);
}

Vec2 TabView::tabPosition() const {
    const float pad = 8 / eng::Director::getInstance()->getContentScaleFactor();
    switch (edge()) {
        // Below or beside the bar the content hangs from the box's inner top-left corner.
        case kBottom:
            return Vec2(pad, m_boxSize.height - pad);
        case kLeft:
            return Vec2(pad + m_tabSize.width, m_boxSize.height - pad);
        default:
            // With the bar on top, a box 200 high, tabs 30 high and a scale factor of 1 give (8,
            // 162).
            return Vec2(pad, m_boxSize.height - m_tabSize.height - pad);
    }
}

int TabView::addTab(const char* title, eng::Node* content, const eng::Color3B& selectedTextColour) {
    eng::Sprite* normal = eng::Sprite::create(m_tabImage);
    eng::Sprite* selected = eng::Sprite::create(m_selectedTabImage);
    // TabLabel::init refuses a null sprite, so a missing picture becomes an empty one and the tab
    // still has its text.
    if (!normal) normal = eng::Sprite::create();
    if (!selected) selected = eng::Sprite::create();
    // The pictures are mirrored vertically for a bottom bar and sideways for a left one; other
    // edges use them as they are.
    if (edge() == kBottom) {
        normal->setFlipY(true);
        selected->setFlipY(true);
    } else if (edge() == kLeft) {
        normal->setFlipX(true);
        selected->setFlipX(true);
    }
    TabLabel* label = TabLabel::labelWithImage(m_tabSize, title, normal, selected);
    if (!label) return -1;
    label->setSelectedTextColor(selectedTextColour);
    if (label->getText()) label->getText()->setFontSize(m_tabSize.height / 2);
    if (content) {
        content->setAnchorPoint(Vec2(0, 1));
        content->setPosition(tabPosition());
    }
    // Stored even when null, as the slot must exist for the index to match the label's. The return
    // for a failed label comes before either list grows.
    m_contents.emplace_back(content);
    m_tabBar->addChild(label);
    m_labels.push_back(label);
    layoutLabels();
    const int index = static_cast<int>(m_labels.size()) - 1;
    // The first tab is shown at once, without calling the listeners.
    if (index == 0) {
        if (content) addChild(content, 1);
        label->setSelected(true);
        m_current = 0;
    }
    return index;
}

void TabView::layoutLabels() {
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const float k = static_cast<float>(i);
        if (isSideBar()) {
            m_labels[i]->setAnchorPoint(Vec2(0, 1));
            // Labels hang down from the top: with a box 200 high and tabs 30 high, the top of
            // label 2 is at 140.
            m_labels[i]->setPosition(0, m_boxSize.height - k * m_tabSize.height);
        } else {
            m_labels[i]->setAnchorPoint(Vec2(0, 0));
            m_labels[i]->setPosition(k * m_tabSize.width, 0);
        }
    }
}

void TabView::setCurrentTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_labels.size())) return;
    showTab(index);
}

// Choosing the current tab again is not filtered out: its content is taken off and put back, and
// the listeners are called.
void TabView::showTab(int index) {
    if (m_current >= 0) {
        m_labels[static_cast<size_t>(m_current)]->setSelected(false);
        // Content that has been given another parent is left there, both here and when its tab is
        // chosen.
        if (eng::Node* old = m_contents[static_cast<size_t>(m_current)].get())
            if (old->getParent() == this) removeChild(old, true);
    }
    m_labels[static_cast<size_t>(index)]->setSelected(true);
    eng::Node* content = m_contents[static_cast<size_t>(index)].get();
    if (content && !content->getParent()) addChild(content, 1);
    // Set before the listeners run, so one that changes the tab from its callback starts from the
    // right one.
    m_current = index;
    std::vector<ITabView*> listeners = m_listeners;  // a listener may remove itself
    for (ITabView* l : listeners) l->onTabSelected(index, content);
    for (ITabView* l : listeners) l->onTabShown(index);
}

// The label stays and the slot becomes null, so later indices hold. Choosing such a tab shows no
// content and passes null to onTabSelected.
void TabView::removeTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_contents.size())) return;
    eng::RefPtr<eng::Node>& c = m_contents[static_cast<size_t>(index)];
    if (c && c->getParent() == this) removeChild(c.get(), true);
    c.reset();
}

void TabView::removeTab(eng::Node* content) {
    for (size_t i = 0; i < m_contents.size(); ++i)
        if (content && m_contents[i].get() == content) removeTab(static_cast<int>(i));
}

void TabView::setLabelsTag(const std::vector<int>& tags) {
    for (size_t i = 0; i < tags.size() && i < m_labels.size(); ++i) m_labels[i]->setTag(tags[i]);
}

void TabView::addView(ITabView* listener) {
    if (listener) m_listeners.push_back(listener);
}

// The last listener fills the gap, so order is not kept: [A, B, C] without A becomes [C, B]. One
// added twice loses one entry.
void TabView::removeView(ITabView* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    *it = m_listeners.back();
    m_listeners.pop_back();
}

bool TabView::onTouchBegan(eng::Touch* touch) {
    if (!isShown(this)) return false;
    if (!pointInView(touch->getLocation())) return false;
    Vec2 inBar = m_tabBar->convertToNodeSpace(touch->getLocation());
    for (size_t i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i]->boundingBox().containsPoint(inBar)) {
            showTab(static_cast<int>(i));
            break;
        }
    }
    // A touch inside the view is taken even when it hits no label.
    return true;
}

}  // namespace ui
