// The press gate shared by every ui::Button: once a press is accepted anywhere, no button takes
// a new press for 0.2 s, so one tap cannot hit two buttons and two quick taps count once.
#pragma once

#include "engine/base/Ref.h"

class ButtonManager : public eng::Ref {
public:
    static constexpr float kGateTime = 0.2f;

    // The single instance, created on first use.
    static ButtonManager* getInstance();

    bool isBtnEnabled() const { return m_enabled; }
    // Closes the gate and starts the clock that reopens it.
    void onEnableBtnClicked();
    void update(float dt) override;
    // Opens the gate at once and stops the clock (a fresh start, as after a director reset).
    void reset();

private:
    ButtonManager() = default;

    bool m_enabled = true;
    float m_elapsed = 0;
};
