// NotifyLayer: the main scene's notice layer. It stacks at most three short messages that fade
// out of existence after 3 s, and shows announcement nodes one at a time, each for as long as
// the milliseconds in its user data.
#pragma once

#include <deque>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class NotifyLayer : public eng::Layer {
public:
    static constexpr int kMessageLifeMs = 3000;
    static constexpr int kMaxMessages = 3;
    // Space kept free at the window's sides, and around the text on its backdrop.
    static constexpr float kMargin = 40, kPadding = 8;

    static NotifyLayer* create();
    bool init() override;

    void addMessage(const char* text, const eng::Color3B& color);
    // The node's user data holds its display time in milliseconds (see lifetimeOf).
    void setAnnouncement(eng::Node* node);
    void reorderMessages();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    size_t getMessageCount() const { return m_messages.size(); }
    eng::Node* getMessage(size_t i) const { return m_messages[i].get(); }
    eng::Node* getAnnouncement() const { return m_announcement.get(); }
    size_t getWaitingAnnouncements() const { return m_waiting.size(); }

    // Lifetimes ride in the user data as whole milliseconds.
    static int lifetimeOf(const eng::Node* node);
    static void setLifetime(eng::Node* node, int ms);

private:
    void showNextAnnouncement();

    std::deque<eng::RefPtr<eng::Node>> m_messages;  // oldest first, children of the layer
    std::deque<eng::RefPtr<eng::Node>> m_waiting;
    eng::RefPtr<eng::Node> m_announcement;
};
