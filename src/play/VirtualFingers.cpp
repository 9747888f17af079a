/*
 * Turns a mask of held buttons into touches sent through the director's dispatcher. setHeld
 * compares the new mask with the stored one and sends a began or an ended touch for each bit that
 * changed, while cancelAll takes the same fingers away as cancelled. A tap uses the fifth id,
 * idBase + 4, so it can happen while all four buttons are held.
 */
#include "play/VirtualFingers.h"

#include "engine/app/Director.h"
#include "ui/FocusRing.h"

namespace {

eng::Touch* makeTouch(int id, const eng::Vec2& p) {
    auto* t = new eng::Touch();
    t->id = id;
    t->location = t->previous = t->start = p;
    t->locationInView = eng::Director::getInstance()->convertToUI(p);
    t->autorelease();
    return t;
}

eng::TouchDispatcher* dispatcher() {
    return eng::Director::getInstance()->getTouchDispatcher();
}

}  // namespace

VirtualFingers::~VirtualFingers() {
    // Nothing is dispatched here: the receivers may be going away too.
}

void VirtualFingers::setHeld(unsigned mask, const std::function<eng::Vec2(unsigned bit)>& where) {
    for (int i = 0; i < 4; ++i) {
        unsigned bit = 1u << i;
        bool was = (m_held & bit) != 0, now = (mask & bit) != 0;
        if (was == now) continue;
        if (now) {
            m_fingers[i] = makeTouch(m_idBase + i, where(bit));
            dispatcher()->touchesBegan({m_fingers[i].get()});
        } else if (m_fingers[i]) {
            // The slot is emptied before the dispatch, so a receiver that calls back in finds no
            // finger there; the local reference keeps the touch alive until the dispatch returns.
            eng::RefPtr<eng::Touch> t = m_fingers[i];
            m_fingers[i].reset();
            dispatcher()->touchesEnded({t.get()});
        }
    }
    // Higher bits are dropped: a mask of 18 (16 + 2) is stored as 2.
    m_held = mask & 15u;
}

void VirtualFingers::cancelAll() {
    for (auto& f : m_fingers) {
        if (!f) continue;
        eng::RefPtr<eng::Touch> t = f;
        f.reset();
        dispatcher()->touchesCancelled({t.get()});
    }
    m_held = 0;
}

void VirtualFingers::tap(const eng::Vec2& point) {
    eng::RefPtr<eng::Touch> t = makeTouch(m_idBase + 4, point);
    dispatcher()->touchesBegan({t.get()});
    dispatcher()->touchesEnded({t.get()});
}

// The key focus's finger and these are the fingers that keep its ring shown.
static_assert(ui::FocusRing::kFingerId < VirtualFingers::kFirstId &&
              ui::FocusRing::kLastKeyFingerId == VirtualFingers::kLastId);
