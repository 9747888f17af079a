/*
 * Keeps two independent queues of nodes on one layer and ages them from the same per-frame update.
 * Each node carries its own remaining milliseconds in its user data, so the update needs no
 * separate timer records. Messages are shown together and restacked when one expires, while
 * announcements wait their turn and only the one on show loses time. Time runs only between
 * onEnter and onExit, which switch the update on and off.
 */
#include "screens/NotifyLayer.h"

#include <cstdint>

#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/TextRasterizer.h"
#include "ui/WidthResolution.h"

NotifyLayer* NotifyLayer::create() {
    return eng::createAutoreleased<NotifyLayer>();
}

bool NotifyLayer::init() {
    return eng::Layer::init();
}

int NotifyLayer::lifetimeOf(const eng::Node* node) {
    // The pointer's value is the number itself and is never dereferenced; null user data reads as
    // 0 ms.
    return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
}

void NotifyLayer::setLifetime(eng::Node* node, int ms) {
    node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(ms)));
}

void NotifyLayer::addMessage(const char* text, const eng::Color3B& color) {
    // Leaves at most two messages, so the one added below makes three at the most.
    while (m_messages.size() > kMaxMessages - 1) {
        m_messages.front()->removeFromParent();
        m_messages.pop_front();
    }
    // Worked out at the first message and kept from then on; a content scale factor changed later
    // has no effect on it.
    static const float s_fontSize =
        13 * kWidthResolution / eng::Director::getInstance()->getContentScaleFactor();
    // A long notice wraps inside the window's margins; every notice sits on a dark backdrop so
    // it reads over any picture.
    const std::string shown = text ? text : "";
    const float maxWidth = getContentSize().width - 2 * kMargin;
    eng::LabelTTF* label =
        eng::TextRasterizer::getInstance().measureWidth(shown, "", s_fontSize) > maxWidth
            ? eng::LabelTTF::create(shown, "", s_fontSize, eng::Size(maxWidth, 0), eng::TextAlign::Center)
            : eng::LabelTTF::create(shown, "", s_fontSize);
    if (!label) return;
    const eng::Size size = label->getContentSize();
    auto* backdrop = eng::LayerColor::create(eng::Color4B(0, 0, 0, 170), size.width + 2 * kPadding,
                                             size.height + 2 * kPadding);
    // The backdrop is the label's child, so it moves and leaves with it; a 100 x 20 text gets a
    // 116 x 36 backdrop starting at (-8, -8), drawn behind it by the negative order.
    backdrop->setPosition(-kPadding, -kPadding);
    label->addChild(backdrop, -1);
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
        // Labels hang from their top edge, so y is the top of each text. In a window 1000 high,
        // texts 20 high step by 22 + 16 = 38 and sit at 700, 662 and 624, the oldest highest.
        y -= 1.1f * m->getContentSize().height + 2 * kPadding;
    }
}

void NotifyLayer::setAnnouncement(eng::Node* node) {
    if (!node) return;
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
    // The fraction of a millisecond is dropped: a frame of 0.0167 s counts as 16 ms, so a 3000 ms
    // message leaves on the 188th such frame.
    int e = static_cast<int>(dt * 1000);
    if (m_announcement) {
        int left = lifetimeOf(m_announcement.get()) - e;
        setLifetime(m_announcement.get(), left);
        if (left <= 0) {
            m_announcement->removeFromParent();
            // Cleared before asking for the next one, because showNextAnnouncement returns without
            // touching the pointer when the queue is empty.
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
