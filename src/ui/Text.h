// ui::Text: a clipped box of fixed size holding multi-line text, dragged vertically with a scroll
// bar when the text is taller than the box; the first line reads at the top.
#pragma once

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {
class LayerColor;
}
class ScrollBar;

namespace ui {

class Text : public eng::Node, public eng::TargetedTouchDelegate {
public:
    static constexpr int kScrollBarTag = 1;
    static Text* create(float width, float height, const std::string& text, int touchPriority);
    bool init(float width, float height, const std::string& text, int touchPriority);
    // Used at the next registration.
    void setTouchPriority(int p) { m_touchPriority = p; }
    bool pointInView(eng::Vec2 point) const;
    bool isScrollEnabled() const { return m_scrollEnabled; }
    float getTextHeight() const;
    eng::LayerColor* getContent() const { return m_content; }
    ScrollBar* getScrollBar() const;
    const std::string& getText() const { return m_text; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override { onTouchEnded(touch); }
    void visit(eng::Renderer& r, const eng::Affine& parentToWorld) override;

private:
    void follow(eng::Vec2 p);
    float m_width = 0, m_height = 0;
    std::string m_text;
    float m_fontSize = 26;
    int m_touchPriority = 0;
    bool m_scrollEnabled = false;
    eng::LayerColor* m_content = nullptr;  // child
    eng::Vec2 m_firstPoint, m_lastPoint;
};

}  // namespace ui
