// Touches on the controls and the pause button, the Back key, and the desktop's keys, which press
// the direction buttons as extra fingers.
#include "engine/app/Director.h"
#include "engine/input/Keys.h"
#include "engine/render/Sprite.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"

using eng::Vec2;

namespace {
// Fingers on the glass and keys on a keyboard both end up as one direction for the hero. Each
// touch is hit-tested and entered in m_touches by its ID, and afterTouches then copies the
// resulting direction into m_direction, which the play loop reads. Direction keys are gathered in
// m_keyMask and handed to m_keys with the button centres, while the skill keys become taps on
// their icons. Pause state and the modal panel count decide whether a key may act on the level.
constexpr int kKeyRight = eng::keys::kRight, kKeyLeft = eng::keys::kLeft, kKeyDown = eng::keys::kDown,
              kKeyUp = eng::keys::kUp;

unsigned bitForKey(int key) {
    switch (key) {
        case kKeyUp:
        case 'w':
            return VirtualFingers::kUp;
        case kKeyDown:
        case 's':
            return VirtualFingers::kDown;
        case kKeyLeft:
        case 'a':
            return VirtualFingers::kLeft;
        case kKeyRight:
        case 'd':
            return VirtualFingers::kRight;
        default:
            return 0;
    }
}

// Expects exactly one bit: zero or a combination of bits falls to the default and gives the right
// button.
int tagForBit(unsigned bit) {
    switch (bit) {
        case VirtualFingers::kUp:
            return OperateMenuNode::kUp;
        case VirtualFingers::kDown:
            return OperateMenuNode::kDown;
        case VirtualFingers::kLeft:
            return OperateMenuNode::kLeft;
        default:
            return OperateMenuNode::kRight;
    }
}
}  // namespace

// The pause button is tested first, so it wins where it overlaps a control. The point is in world
// coordinates and is converted separately for the view and for the controls.
int PassView::getTouchResult(const Vec2& point) {
    if (m_pauseButton->boundingBox().containsPoint(convertToNodeSpace(point))) return kPauseResult;
    return m_controls->getTouchResult(m_controls->convertToNodeSpace(point));
}

void PassView::checkChangeBtnState() {
    m_controls->onBtnStateChange(OperateMenuNode::kUp, m_touches.isPressed(TouchBookkeeping::kUp));
    m_controls->onBtnStateChange(OperateMenuNode::kDown, m_touches.isPressed(TouchBookkeeping::kDown));
    m_controls->onBtnStateChange(OperateMenuNode::kLeft, m_touches.isPressed(TouchBookkeeping::kLeft));
    m_controls->onBtnStateChange(OperateMenuNode::kRight, m_touches.isPressed(TouchBookkeeping::kRight));
}

// The direction is refreshed on every path; a false `images` leaves the button pictures as they
// are.
void PassView::afterTouches(bool images) {
    m_direction = getStateByTouchResult();
    if (images) checkChangeBtnState();
}

void PassView::onTouchesBegan(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches) {
        int r = getTouchResult(t->getLocation());
        if (r == kPauseResult) {
            // A finger landing here while the level is paused is not recorded, so its later moves
            // are ignored by onTouchesMoved.
            if (m_runState != 1) {
                m_touches.beganOffButtons(t->getID());
                pauseGame();
            }
        } else if (r >= 12 && r <= 14) {
            m_touches.beganOffButtons(t->getID());
            // Results 12 to 14 become skill types 1 to 3, for example 13 - 11 = 2.
            onSkillBtnClicked(r - 11);
        } else {
            m_touches.began(t->getID(), r);
        }
    }
    afterTouches(true);
}

void PassView::onTouchesMoved(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches) {
        if (!m_touches.knows(t->getID())) continue;
        // Sliding onto the pause button or a skill only updates the bookkeeping; those act in
        // onTouchesBegan alone.
        m_touches.moved(t->getID(), getTouchResult(t->getLocation()));
    }
    afterTouches(true);
}

void PassView::onTouchesEnded(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches) m_touches.ended(t->getID());
    afterTouches(true);
}

void PassView::onTouchesCancelled(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches) m_touches.ended(t->getID());
    afterTouches(false);
}

Vec2 PassView::buttonCentre(int tag) const {
    // The position is converted from the controls' space, so the button must be their direct
    // child.
    eng::Sprite* b = m_controls->getButton(tag);
    return b ? m_controls->convertToWorldSpace(b->getPosition()) : Vec2();
}

Vec2 PassView::buttonCentreForBit(unsigned bit) const {
    return buttonCentre(tagForBit(bit));
}

unsigned PassView::heldMask() const {
    unsigned m = 0;
    if (m_touches.isPressed(TouchBookkeeping::kUp)) m |= VirtualFingers::kUp;
    if (m_touches.isPressed(TouchBookkeeping::kDown)) m |= VirtualFingers::kDown;
    if (m_touches.isPressed(TouchBookkeeping::kLeft)) m |= VirtualFingers::kLeft;
    if (m_touches.isPressed(TouchBookkeeping::kRight)) m |= VirtualFingers::kRight;
    return m;
}

bool PassView::steersWithArrows() const {
    const int modal = PassViewHooks::get().modalPanelCount ? PassViewHooks::get().modalPanelCount() : 0;
    return modal == 0 && m_runState != 1;
}

bool PassView::onKey(int key, bool down) {
    const int modal = PassViewHooks::get().modalPanelCount ? PassViewHooks::get().modalPanelCount() : 0;
    if (key == eng::keys::kPause) {
        // A gamepad's Start: pauses a level in play, like its pause button.
        if (down && !m_ended && m_runState == 0 && modal == 0) pauseGame();
        // Start is reported as handled on release too, and when no pause was possible.
        return true;
    }
    if (key >= '1' && key <= '3') {
        // The three skill buttons: a tap on one, so the tutorial card and panels get it as they
        // would get a finger.
        eng::Node* icon = m_controls->getSkillMenuIcon(key - '0');
        // An icon without a parent has no place on screen to tap, so the key is refused like one
        // pressed during a pause.
        if (!down || modal > 0 || m_runState == 1 || m_ended || !icon || !icon->getParent()) return false;
        m_keys.tap(icon->getParent()->convertToWorldSpace(icon->getPosition()));
        return true;
    }
    unsigned bit = bitForKey(key);
    if (!bit) return false;
    // While a panel is up the arrows move the key focus on it; a key let go still lifts its finger.
    const bool panelUp = !steersWithArrows();
    if (down && panelUp) return false;
    unsigned mask = down ? (m_keyMask | bit) : (m_keyMask & ~bit);
    // Key repeat leaves the mask unchanged and stops here, so the finger is not pressed again.
    if (mask == m_keyMask) return !panelUp;
    m_keyMask = mask;
    // The whole mask is passed, not just the change: with Up held, pressing Left sends both bits.
    m_keys.setHeld(mask, [this](unsigned b) { return buttonCentreForBit(b); });
    return !panelUp;
}
