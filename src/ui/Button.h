// ui::Button: the push button of every screen. Up to three state images (normal, selected,
// disabled), the pressed look while a finger is on it, a click handler (optionally after a
// clicked animation), a click sound, a long press, a per-button re-press guard, and the 0.2 s
// press gate shared by all buttons (ButtonManager).
#pragma once

#include <functional>

#include "engine/action/Composite.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
}

namespace ui {

class Button : public eng::Node, public eng::TargetedTouchDelegate {
public:
    static constexpr int kCommonActionTag = -1000;

    // Any of the three may be null.
    static Button* create(eng::Node* normal, eng::Node* selected, eng::Node* disabled);
    ~Button() override;

    bool initWithSprites(eng::Node* normal, eng::Node* selected, eng::Node* disabled);
    void initButtonSprite();
    void updateWithNewSprite(eng::Node* normal, eng::Node* selected, eng::Node* disabled);

    // Text of the built-in label.
    void setLabel(const char* text);
    // A custom label node, centred on the button at z 1 (replaces the previous one).
    void setLabel(eng::Node* label);
    void setLabelColor(const eng::Color3B& color);
    eng::Node* getLabelNode() const { return m_labelNode; }
    eng::LabelTTF* getTextLabel() const { return m_textLabel; }

    void setHandler(std::function<void(Button*)> handler) { m_handler = std::move(handler); }
    void setCommonAction(eng::Action* action);
    void setOnClickedAction(eng::Sequence* action);
    eng::Action* getCommonAction() const { return m_commonAction.get(); }
    eng::Sequence* getOnClickedAction() const { return m_clickedAction.get(); }
    void startCommonAction();

    // Used at the next registration, when the button next enters the stage.
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }
    void setEnable(bool enable);
    bool isEnable() const { return m_enabled; }
    void setSelect();
    void unSelect();
    void updateSprites();

    eng::Node* getNormalNode() const { return m_normal; }
    eng::Node* getSelectedNode() const { return m_selected; }
    eng::Node* getDisabledNode() const { return m_disabled; }
    bool isPressed() const { return m_pressed; }
    bool isClickedActionRunning() const { return m_clickedActionRunning; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    // The long-press clock.
    void update(float dt) override;
    void onClickedActionEnd();

    // Written directly by the owner of the button.
    // Called with true when a hold reaches the threshold and with false on the release after it.
    std::function<void(bool)> m_longPressHandler;
    // 1: "click_effect1", 2: "click_effect2", anything else: silent.
    int m_clickSound = 1;
    float m_longPressThreshold = 0.7f;
    // Minimum time between two accepted presses of this button.
    float m_rePressInterval = 0;

private:
    bool hits(eng::Touch* touch) const;
    void onRePressTick(float dt);
    void playClickSound() const;
    // After a reported hold: tells the long-press handler (if any) that it ended. True if it did.
    bool endLongPress();
    // Back to idle with nothing pending, so a button that left mid-touch works when it returns.
    void resetTouchState();

    eng::Node* m_normal = nullptr;  // children of the button
    eng::Node* m_selected = nullptr;
    eng::Node* m_disabled = nullptr;
    eng::LabelTTF* m_textLabel = nullptr;
    eng::Node* m_labelNode = nullptr;
    eng::RefPtr<eng::Action> m_commonAction;
    eng::RefPtr<eng::Sequence> m_clickedAction;
    eng::RefPtr<eng::Sequence> m_clickedRun;  // clicked action, then onClickedActionEnd
    std::function<void(Button*)> m_handler;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_clickedActionRunning = false;
    int m_touchPriority = 0;
    float m_holdTime = 0;
    float m_rePressTime = 0;
    bool m_ready = true;
    bool m_idle = true;
    bool m_registered = false;
};

}  // namespace ui
