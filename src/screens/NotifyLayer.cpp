/*
 * Shows short-lived messages in a column and announcements one at a time. A shown node carries its
 * remaining milliseconds in its user data; update(), scheduled while the layer is on stage, counts
 * them down and removes what has run out. Announcements wait in a queue, where their time does not
 * run.
 */
#include "screens/NotifyLayer.h"

#include <cstdint>

#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "ui/WidthResolution.h"

NotifyLayer* NotifyLayer::create() {
    return eng::createAutoreleased<NotifyLayer>();
}

bool NotifyLayer::init() {
    return eng::Layer::init();
}

int NotifyLayer::lifetimeOf(const eng::Node* node) {
    return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
}

void NotifyLayer::setLifetime(eng::Node* node, int ms) {
    // The number is stored in the pointer itself, which must never be dereferenced; the user data
    // of these nodes is therefore not free for other use.
    node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(ms)));
}

void NotifyLayer::addMessage(const char* text, const eng::Color3B& color) {
    // Makes room first, oldest message out, so the list holds at most kMaxMessages after the new
    // one is added.
    while (m_messages.size() > kMaxMessages - 1) {
        m_messages.front()->removeFromParent();
        m_messages.pop_front();
    }
    // Computed once, on the first message; a later change of the scale factor has no effect.
    static const float s_fontSize =
        13 * kWidthResolution / eng::Director::getInstance()->getContentScaleFactor();
    eng::LabelTTF* label = eng::LabelTTF::create(text ? text : "", "", s_fontSize);
    if (!label) return;
    label->setColor(color);
    label->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    setLifetime(label, kMessageLifeMs);
    m_messages.emplace_back(label);
    addChild(label);
    reorderMessages();
}

void NotifyLayer::reorderMessages() {
    eng::Size size = getContentSize();
    float y = 0.7f * size.height;
    for (auto& m : m_messages) {
        m->setPosition(size.width / 2, y);
        y -= 1.1f * m->getContentSize().height;
    }
}

void NotifyLayer::setAnnouncement(eng::Node* node) {
    if (!node) return;
    // The node's user data must already hold its lifetime, for update() to count down.
    m_waiting.emplace_back(node);
    if (!m_announcement) showNextAnnouncement();
}

void NotifyLayer::showNextAnnouncement() {
    if (m_waiting.empty()) return;
    m_announcement = m_waiting.front();
    m_waiting.pop_front();
    addChild(m_announcement.get());
}

void NotifyLayer::onEnter() {
    eng::Layer::onEnter();
    scheduleUpdate();
}

void NotifyLayer::onExit() {
    unscheduleUpdate();
    eng::Layer::onExit();
}

void NotifyLayer::update(float dt) {
    // Whole milliseconds: a frame of 0.0167 s counts as 16.
    int e = static_cast<int>(dt * 1000);
    if (m_announcement) {
        int left = lifetimeOf(m_announcement.get()) - e;
        setLifetime(m_announcement.get(), left);
        if (left <= 0) {
            m_announcement->removeFromParent();
            m_announcement = nullptr;
            showNextAnnouncement();
        }
    }
    bool removed = false;
    for (auto it = m_messages.begin(); it != m_messages.end();) {
        int left = lifetimeOf(it->get()) - e;
        setLifetime(it->get(), left);
        if (left <= 0) {
            (*it)->removeFromParent();
            it = m_messages.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) reorderMessages();
}
