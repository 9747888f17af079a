// ui::Checkbox: a box with a tick and a text label beside it; a touch that begins and ends on
// the box toggles it. The text lies outside the touch area.
#pragma once

#include <functional>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
}

namespace ui {

class Checkbox : public eng::Node, public eng::TargetedTouchDelegate {
public:
    // Missing pictures are "res/ui/strengthen_5.png" (box) and "res/ui/strengthen_6.png" (tick);
    // null when either cannot be made.
    static Checkbox* create(const char* text, eng::Node* box, eng::Node* tick);
    bool initWithLabel(const char* text, eng::Node* box, eng::Node* tick);

    // Calls the listener only when the value changes.
    void setSelected(bool checked);
    bool isSelected() const { return m_checked; }
    void setOnCheckedChangeListener(std::function<void(bool)> listener) { m_listener = std::move(listener); }

    eng::Node* getBox() const { return m_box; }
    eng::Node* getTick() const { return m_tick; }
    eng::LabelTTF* getLabel() const { return m_label; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override { m_tracking = false; }

private:
    bool hits(eng::Touch* touch) const;

    eng::Node* m_box = nullptr;  // children
    eng::Node* m_tick = nullptr;
    eng::LabelTTF* m_label = nullptr;
    int m_touchPriority = 0;
    bool m_checked = false;
    bool m_tracking = false;
    std::function<void(bool)> m_listener;
};

}  // namespace ui
