// NoviceGuidePanel: the level 1 tutorial card. It slides in from the left with one line of
// advice (the owner blocks touches with it meanwhile), runs the owner's arrival callback once,
// and slides out at the end, dropping the level view's guide mask.
#pragma once

#include <functional>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "play/PassViewHooks.h"

class NoviceGuidePanel : public eng::Node, public eng::TargetedTouchDelegate, public IGuidePanel {
public:
    static constexpr float kSlideInTime = 0.5f;
    static constexpr float kSlideOutTime = 0.2f;
    // The card's top edge below the top of the window, and where its text sits on the card.
    static constexpr float kCardTopGap = 100;
    static constexpr float kTextWidth = 320, kTextCentreX = 356;

    static NoviceGuidePanel* create(int touchPriority);
    bool init(int touchPriority);

    eng::Node* getNode() override { return this; }
    eng::TargetedTouchDelegate* getTouchDelegate() override { return this; }
    void setArrivalCallback(std::function<void()> cb) override { m_arrival = std::move(cb); }
    int getTouchPriority() const { return m_touchPriority; }
    eng::Node* getCard() const { return m_card; }
    eng::Node* getLabel() const { return m_label; }

    void onMoveToCenter();
    void onClose() override;
    void onCloseEnd();

    void onEnter() override;
    // Every touch is claimed; the owner registers the handler.
    bool onTouchBegan(eng::Touch*) override { return true; }

private:
    int m_touchPriority = 0;
    eng::Node* m_card = nullptr;  // a child
    eng::Node* m_label = nullptr;
    std::function<void()> m_arrival;
    bool m_closing = false;
    bool m_slidIn = false;
};
