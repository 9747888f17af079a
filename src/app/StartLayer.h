// StartLayer: the title screen. A full-screen picture with drifting clouds and animated
// figures, the title, and the start, settings and help buttons. It takes every touch while it
// is shown; two presses of Back within 2 s quit the game.
#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace ui {
class Button;
}

class StartLayer : public eng::Node, public eng::TargetedTouchDelegate, public eng::KeypadDelegate {
public:
    static constexpr int kTouchPriority = -100;
    static constexpr int kButtonPriority = -101;
    static constexpr float kBackWindow = 2.0f;
    enum ButtonTag { kStartTag = 1, kSetTag = 2, kHelpTag = 3 };
    enum SceneryTag {
        kCloudLeftUpTag = 11,
        kCloudLeftTag = 12,
        kCloudRightTag = 13,
        kGrassLeftTag = 14,
        kGrassRightTag = 15
    };

    static StartLayer* create();
    bool init() override;

    void onStartBtnClicked();
    void onSetBtnClicked();
    void onHelpBtnClicked();
    bool isBackPressed() const { return m_backPressed; }
    ui::Button* getButton(ButtonTag tag) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    void keyBackClicked() override;

private:
    void addClouds(float w, float h, bool wide);
    void addFigures(eng::Node* back);
    ui::Button* addButton(const char* normal, const char* pressed, float x, float y, int tag);
    void openPanel(eng::Node* panel);

    bool m_backPressed = false;
};
