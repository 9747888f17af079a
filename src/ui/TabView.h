// ui::TabView: tabs along one edge of a box, each showing its own content node; ui::TabLabel is
// one tab with its normal and selected pictures; ui::ITabView hears which tab is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "ui/ClippedTouchView.h"

namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng

namespace ui {

// Both calls have empty bodies, so a listener overrides just what it needs. The view keeps plain
// pointers and doesn't own its listeners: each must call removeView before it is destroyed.
class ITabView {
public:
    virtual ~ITabView() = default;
    // Comes once the content is attached; content is null for a tab that has none.
    virtual void onTabSelected(int index, eng::Node* content) {}
    virtual void onTabShown(int index) {}
};

class TabLabel : public eng::Node {
public:
    static TabLabel* labelWithImage(const eng::Size& size, const char* title, eng::Sprite* normal,
                                    eng::Sprite* selected);
    bool init(const eng::Size& size, const char* title, eng::Sprite* normal, eng::Sprite* selected);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Only stores the colour. It shows at the next change to selected, so set it before selecting
    // the tab.
    void setSelectedTextColor(const eng::Color3B& c) { m_selectedColor = c; }
    eng::LabelTTF* getText() const { return m_text; }
    eng::Sprite* getShownSprite() const { return m_selected ? m_selectedSprite.get() : m_normal.get(); }

private:
    eng::RefPtr<eng::Sprite> m_normal, m_selectedSprite;
    bool m_selected = false;
    eng::LabelTTF* m_text = nullptr;  // child
    eng::Color3B m_selectedColor;
};

class TabView : public ui::ClippedTouchView {
public:
    // An edge fills the low four bits and kNoBorder is a separate flag to combine with it: kBottom
    // | kNoBorder is 18, and masking with 15 gives back 2.
    enum Edge { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kNoBorder = 16 };
    static TabView* create(const eng::Size& size, int style, const char* borderImage, const char* tabImage,
                           const char* selectedTabImage);
    bool initWithSizeAndStyle(const eng::Size& size, int style, const char* borderImage, const char* tabImage,
                              const char* selectedTabImage);

    // Returns the new tab's index, or -1 on failure. The content may be null.
    int addTab(const char* title, eng::Node* content, const eng::Color3B& selectedTextColour);
    void setCurrentTab(int index);
    int getCurrentTab() const { return m_current; }
    void removeTab(int index);
    void removeTab(eng::Node* content);
    void setLabelsTag(const std::vector<int>& tags);
    void addView(ITabView* listener);
    void removeView(ITabView* listener);
    eng::Size getBorderSize() const;
    eng::Size getClientAreaSize() const;
    size_t getTabCount() const { return m_labels.size(); }
    // Not range checked, unlike getTabContent: i must be below getTabCount().
    TabLabel* getTabLabel(size_t i) const { return m_labels[i]; }
    eng::Node* getTabBar() const { return m_tabBar; }
    eng::Node* getTabContent(size_t i) const { return i < m_contents.size() ? m_contents[i].get() : nullptr; }

    bool onTouchBegan(eng::Touch* touch) override;

private:
    int edge() const { return m_style & 15; }
    bool isSideBar() const { return edge() == kLeft || edge() == kRight; }
    eng::Vec2 tabPosition() const;
    void layoutLabels();
    void showTab(int index);

    eng::Size m_boxSize;
    // Sets the bar's thickness as well as each tab's size.
    eng::Size m_tabSize{30, 30};
    int m_style = 16;
    eng::Node* m_tabBar = nullptr;  // child
    // -1 until the first tab is added.
    int m_current = -1;
    std::string m_tabImage, m_selectedTabImage;
    // Runs parallel to m_contents: index i is the same tab in both.
    std::vector<TabLabel*> m_labels;  // children of the bar
    // Holding references lets contents outlive their time off screen.
    std::vector<eng::RefPtr<eng::Node>> m_contents;
    std::vector<ITabView*> m_listeners;
};

}  // namespace ui
