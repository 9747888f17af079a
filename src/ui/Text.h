// ui::Text: a clipped box of fixed size holding multi-line text, dragged vertically with a scroll
// bar when the text is taller than the box; the first line reads at the top.
#pragma once

#include <string>

#include "ui/ClippedTouchView.h"

namespace eng {
class LayerColor;
}
class ScrollBar;

namespace ui {

class Text : public ClippedTouchView {
public:
    static constexpr int kScrollBarTag = 1;
    static Text* create(float width, float height, const std::string& text, int touchPriority);
    bool init(float width, float height, const std::string& text, int touchPriority);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    float getTextHeight() const;
    eng::LayerColor* getContent() const { return m_content; }
    ScrollBar* getScrollBar() const;
    const std::string& getText() const { return m_text; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    void follow(eng::Vec2 p);
    // Brings the content back within its range, with the bar at the matching end.
    void settle();
    float m_width = 0, m_height = 0;
    std::string m_text;
    float m_fontSize = 26;
    bool m_scrollEnabled = false;
    eng::LayerColor* m_content = nullptr;  // child
    eng::Vec2 m_firstPoint, m_lastPoint;
};

}  // namespace ui
