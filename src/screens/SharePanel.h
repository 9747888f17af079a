// The share card of the win panel (when the language is not English): it slides in from the
// right edge with three platforms; each shares the game's text and picture and closes the card.
// A touch outside the card closes it; every touch is claimed while it is open.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

namespace ui {
class Button;
}

class SharePanel : public eng::Layer, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static constexpr float kSlideTime = 0.3f;

    static SharePanel* create(int touchPriority);
    bool init(int touchPriority);

    void onWeixinClicked();
    void onQQClicked();
    void onWeiboClicked();
    // Slides the card out, then removes the panel; later calls are ignored.
    void close();

    eng::Node* getCard() const { return m_card; }
    ui::Button* getPlatformButton(int i) const { return m_buttons[i]; }
    bool isClosing() const { return m_closing; }
    int getTouchPriority() const { return m_touchPriority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    // The top platform, the first in reading order.
    eng::Node* firstFocus() const override;

private:
    void shareTo(const char* platform, const char* textKey);

    int m_touchPriority = 0;
    eng::Node* m_card = nullptr;  // a child
    ui::Button* m_buttons[3] = {nullptr, nullptr, nullptr};
    bool m_closing = false;
    screens::ModalClaim m_claim;
};
