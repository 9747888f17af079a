// GamePausePanel: the pause overlay of a level. Four buttons slide in from the edges: resume,
// back to the map (giving the level up), replay and the sound switch; a touch anywhere else
// resumes too. Modal while it is on stage.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

class GamePausePanel : public eng::Layer, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static constexpr int kResumeTag = -100, kHomeTag = -101, kReplayTag = -102, kSoundTag = -103;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kButtonSpacing = 140;  // between the centres of the four buttons

    static GamePausePanel* create(int touchPriority);
    bool init(int touchPriority);

    void onResumeBtnClicked();
    void onBackBtnClicked();
    void onReplayBtnClicked();
    void onSoundBtnClicked();
    // Slides the buttons out, then removes the panel (0.7 s).
    void onClosed();
    void onAllMoveEnd();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    // Resume: a player who paused most likely wants to go on.
    eng::Node* firstFocus() const override { return getChildByTag(kResumeTag); }

private:
    eng::Node* soundImage(bool pressed) const;
    // Where a button waits outside the window, and how long it waits before sliding.
    eng::Vec2 outside(int tag) const;
    void slide(int tag, const eng::Vec2& to, float delay, bool last);

    int m_touchPriority = 0;
    screens::ModalClaim m_claim;
    bool m_closing = false;
    bool m_slidIn = false;
};
