// CounterLayer: the 3-2-1 countdown after a revival. It dims the window, takes every touch so
// nothing reaches the level, counts down one number a second with a tick sound, then runs its
// completion callback and removes itself.
#pragma once

#include <functional>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace eng {
class LabelTTF;
}
namespace ui {
class ShadowLabel;
}

class CounterLayer : public eng::LayerColor, public eng::TargetedTouchDelegate {
public:
    static CounterLayer* create(int touchPriority);
    bool init(int touchPriority);

    // Set by the owner before adding the layer.
    void setCompletion(std::function<void()> done) { m_done = std::move(done); }
    // The digit's text (its shadow is drawn under it).
    eng::LabelTTF* getLabel() const;
    ui::ShadowLabel* getDigit() const { return m_digit; }
    static constexpr eng::Color3B kDigitColor{255, 214, 64}, kShadowColor{96, 44, 8};
    // Each digit pops in from this scale back to 1.
    static constexpr float kPopScale = 1.6f, kPopTime = 0.35f;
    int getTouchPriority() const { return m_priority; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch*) override { return true; }

private:
    int m_priority = 0;
    void say(const char* digit);
    ui::ShadowLabel* m_digit = nullptr;  // a child
    float m_elapsed = 0;
    bool m_said3 = false, m_said2 = false, m_said1 = false, m_finished = false;
    std::function<void()> m_done;
};
