// RetryTipPanel: the one-time hint card shown on arriving at the map. It slides in from the
// left over a dimmed window and slides out on its OK button or a touch outside the card.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "screens/ScreenKit.h"

class RetryTipPanel : public eng::Layer, public eng::TargetedTouchDelegate {
public:
    static constexpr int kOkTag = -1000;

    static RetryTipPanel* create(int touchPriority);
    bool init(int touchPriority);

    void onOkBtnClicked();
    void onClose();
    void onCloseEnd();

    eng::Node* getCard() const { return m_card; }
    bool isClosing() const { return m_closing; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;

private:
    int m_touchPriority = 0;
    eng::Node* m_card = nullptr;  // a child
    eng::Node* m_label = nullptr;
    bool m_closing = false;
    bool m_slidIn = false;
    screens::TouchClaim m_touches;
};
