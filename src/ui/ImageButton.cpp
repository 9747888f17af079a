/*
 * Builds a touch button from a normal picture and an optional pressed one, and runs its touches.
 * The factories all go through make, which leaves the setup to initWithNodes. The normal picture
 * is a child from then on, while the pressed one is held by a RefPtr and put on or taken off the
 * button by the selection and touch methods. Touches arrive only between onEnter, which registers
 * the button with the dispatcher, and onExit.
 */
#include "ui/ImageButton.h"

#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/Shown.h"

namespace {

// Marks a pressed picture that was handed over as a node rather than by path.
const char* const kPressedNodeMarker = "abc";

// A null or empty path gives null. For the pressed picture that means there is none; for the
// normal one it makes initWithNodes fail.
eng::Node* spriteOf(const char* path) {
    if (!path || !*path) return nullptr;
    return eng::Sprite::create(path);
}

ImageButton* make(eng::Node* normal, eng::Node* pressed, const std::string& marker, int priority) {
    auto* b = new ImageButton();
    if (!b->initWithNodes(normal, pressed, marker, priority)) {
        // A plain delete is right here because the button has not been autoreleased yet.
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

}  // namespace

ImageButton* ImageButton::btnWithImage(const char* image, int priority) {
    return make(spriteOf(image), nullptr, "", priority);
}

ImageButton* ImageButton::btnWithImage(const char* normal, const char* pressed, int priority) {
    eng::Node* pressedNode = spriteOf(pressed);
    // The marker follows the sprite, not the path: a pressed path that gives no sprite leaves the
    // marker empty, and the button works with its normal picture alone.
    return make(spriteOf(normal), pressedNode, pressedNode ? pressed : "", priority);
}

ImageButton* ImageButton::btnWithSprite(eng::Node* normal, int priority) {
    return make(normal, nullptr, "", priority);
}

ImageButton* ImageButton::btnWithSprite(eng::Node* normal, eng::Node* pressed, int priority) {
    return make(normal, pressed, pressed ? kPressedNodeMarker : "", priority);
}

ImageButton* ImageButton::btnWithImageAndLabel(const char* normal, const char* pressed, const char* text,
                                               int priority) {
    ImageButton* b = btnWithImage(normal, pressed, priority);
    // Order 3 keeps the text above the pressed picture, which goes in at 1 or 2.
    if (b) b->addChild(b->makeLabel(text), 3, kLabelTag);
    return b;
}

bool ImageButton::initWithNodes(eng::Node* normal, eng::Node* pressed, const std::string& marker,
                                int priority) {
    if (!normal) return false;
    m_normal = normal;
    m_normal->setAnchorPoint(eng::Vec2(0, 0));
    m_normal->setPosition(eng::Vec2(0, 0));
    addChild(m_normal);
    // The size must be set before the pressed picture is placed, since its centre is worked out
    // from it.
    setContentSize(m_normal->getContentSize());
    m_pressed = pressed;
    if (pressed) {
        pressed->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pressed->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    m_pressedMarker = pressed ? marker : "";
    m_touchPriority = priority;
    return true;
}

// Needs the content size, so it can only follow initWithNodes. The font is 0.4 of the button's
// height: a button 50 high gets size 20.
eng::Node* ImageButton::makeLabel(const char* text) const {
    eng::LabelTTF* label =
        eng::LabelTTF::create(text ? text : "", systemUtil::getFontName(), 0.4f * getContentSize().height);
    label->setColor(eng::Color3B::white());
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    return label;
}

void ImageButton::setHandler(std::function<void(ImageButton*)> handler) {
    m_handler = std::move(handler);
    // A new button is disabled until it gets a handler, and this overrides an earlier
    // setEnable(false).
    m_enabled = true;
}

void ImageButton::setLabel(const char* text) {
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kLabelTag)))
        label->setString(text ? text : "");
}

void ImageButton::setLabelColor(const eng::Color3B& color) {
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kLabelTag))) label->setColor(color);
}

void ImageButton::setString(const char* text) {
    addChild(makeLabel(text), 3);
}

void ImageButton::selected() {
    if (m_selected) return;
    m_selected = true;
    if (m_pressed && !m_pressed->getParent()) addChild(m_pressed.get(), 1);
}

void ImageButton::unSelected() {
    if (!m_selected) return;
    m_selected = false;
    if (m_pressed && m_pressed->getParent() == this) removeChild(m_pressed.get(), true);
}

void ImageButton::reset() {
    m_normal->setVisible(true);
    // Setting the flag first gets unSelected past its early return, so the pressed picture comes
    // off even if the button was not selected.
    m_selected = true;
    unSelected();
}

// Leaves a selected button alone, because its pressed picture has to stay on.
void ImageButton::showNormal() {
    if (m_pressed && !m_selected) {
        if (m_pressed->getParent() == this) removeChild(m_pressed.get(), true);
        m_normal->setVisible(true);
    }
}

void ImageButton::onEnter() {
    eng::Node::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

void ImageButton::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    eng::Node::onExit();
}

bool ImageButton::onTouchBegan(eng::Touch* touch) {
    m_pressedInside = false;
    if (!ui::isShown(this)) return false;
    if (!m_normal->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return false;
    m_pressedInside = true;
    // The parent check lets the picture be added again at order 2 without having two parents.
    if (m_pressed && !m_selected) {
        if (m_pressed->getParent() == this) removeChild(m_pressed.get(), true);
        addChild(m_pressed.get(), 2);
        m_normal->setVisible(false);
    }
    return true;
}

void ImageButton::onTouchEnded(eng::Touch* touch) {
    // The handler may drop the last other reference to the button; this one keeps it alive for the
    // lines after the call.
    eng::RefPtr<ImageButton> keep(this);
    if (m_pressedInside && m_handler && !m_selected && m_enabled) {
        // Calls a copy, so a handler that calls setHandler does not replace the function that is
        // running.
        auto handler = m_handler;
        handler(this);
    }
    showNormal();
    m_pressedInside = false;
}

void ImageButton::onTouchCancelled(eng::Touch* touch) {
    // An interrupted touch never fires, and the pressed picture goes away.
    showNormal();
    m_pressedInside = false;
}
