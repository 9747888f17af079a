// A scrolling list or grid of item nodes, vertical or horizontal, clipped to its rectangle:
// drag to scroll (bouncing back past the ends), tap to select, removal deferred while an item's
// click handler runs, sorting, and a scroll bar shown while dragging.
#pragma once

#include <functional>
#include <vector>

#include "ui/ClippedTouchView.h"

namespace eng {
class LayerColor;
}
class ScrollBar;

class ListView : public ui::ClippedTouchView {
public:
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 2;
    using ClickHandler = std::function<void(eng::Node* item, eng::Vec2 point)>;

    // None (and a log line) for a direction other than 1 or 2.
    static ListView* create(const eng::Size& size, int columns, int direction, bool scrollEnabled, float gap);
    bool init(const eng::Size& size, int columns, int direction, bool scrollEnabled, float gap);

    void addItem(eng::Node* node);
    void removeItem(eng::Node* node);
    void sort(const std::function<bool(eng::Node*, eng::Node*)>& before);
    // Scrolls a vertical list so that the row of the index is at the top.
    void setCurNode(int index);
    eng::Node* getSelectedItem() const;
    int getSelectedIndex() const { return m_selected; }
    void showScrollBar(bool show) { m_showScrollBar = show; }
    void setOnItemClickedHandler(ClickHandler h) { m_handler = std::move(h); }

    size_t getItemCount() const { return m_items.size(); }
    eng::Node* getItem(size_t i) const { return m_items[i].node; }
    eng::LayerColor* getContent() const { return m_content; }
    ScrollBar* getScrollBar() const { return m_bar; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    struct Item {
        eng::Node* node;  // a child of the content
        bool removal;
    };
    void layout();
    void updateThumb();
    void moveContent(eng::Vec2 delta);
    void bounceBack();
    int itemAt(eng::Vec2 world) const;
    void onClick(int index, eng::Vec2 point);
    void purgeRemovals();
    float contentLength() const;

    eng::Size m_viewSize;
    int m_columns = 1;
    int m_direction = kVertical;
    float m_gap = 0;
    bool m_scrollEnabled = true;
    eng::LayerColor* m_content = nullptr;
    std::vector<Item> m_items;
    ClickHandler m_handler;
    ScrollBar* m_bar = nullptr;
    bool m_showScrollBar = false;
    eng::Vec2 m_firstPoint, m_lastPoint;
    bool m_moved = false;
    bool m_inClick = false;
    bool m_removalPending = false;
    int m_selected = -1;
};
