// A horizontal pager clipped to its rectangle: swipe an eighth of its width to turn a page, tap to
// click the current one; a row of dots marks the page, and pages away from the current one can be
// dimmed. Pages hear when they come near the current page or go far from it, to load or release.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/ClippedTouchView.h"

namespace eng {
class LayerColor;
class Sprite;
}  // namespace eng

class PageViewNode : public eng::Node {
public:
    static PageViewNode* create();
    // The page is the current one or next to it.
    virtual void onPageNear() {}
    // Any other page.
    virtual void onPageFar() {}
};

class PageView : public ui::ClippedTouchView {
public:
    static constexpr int kMoveTag = 100;
    static PageView* create(const eng::Size& size, bool mask);
    bool init(const eng::Size& size, bool mask);

    void addPage(PageViewNode* page);
    void toPage(int index, float seconds);
    void setPage(int index);
    void clear();
    bool isActionRunning() const;
    void hideSpriteNode();
    void showCurreentMask(int index);
    void toPosition(eng::Vec2 point, float seconds);

    int getCurrentPage() const { return m_current; }
    size_t getPageCount() const { return m_pages.size(); }
    PageViewNode* getPage(size_t i) const { return m_pages[i]; }
    eng::LayerColor* getContent() const { return m_content; }
    eng::Node* getDotRow() const { return m_dotRow; }
    eng::Sprite* getMarker() const { return m_marker; }
    eng::LayerColor* getMask(size_t i) const { return i < m_masks.size() ? m_masks[i] : nullptr; }
    // Where the content rests when a page is current.
    float pageOffset(int index) const;

    // A touch held when the pager leaves the stage is forgotten.
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    // Written directly by the owner.
    std::function<void(PageViewNode*, eng::Vec2)> m_clickHandler;
    std::function<void(PageViewNode*, int)> m_pageSelectedHandler;
    std::function<void()> m_pastLastHandler;

private:
    void layoutPages();
    void layoutDots();
    void placeMarker();
    void tellPages();

    bool m_maskEnabled = false;
    float m_firstPageOffset = 0;
    bool m_clicking = false;
    bool m_moved = false;
    bool m_touchFree = true;
    int m_current = 0;
    eng::Vec2 m_lastPoint, m_firstPoint;
    eng::LayerColor* m_content = nullptr;  // children
    eng::Size m_viewSize;
    eng::Node* m_dotRow = nullptr;
    eng::Sprite* m_marker = nullptr;
    std::vector<PageViewNode*> m_pages;  // children of the content
    std::vector<eng::Sprite*> m_dots;
    std::vector<eng::LayerColor*> m_masks;
    bool m_rightAnchored = false;
};
