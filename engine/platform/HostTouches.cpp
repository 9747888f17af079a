/*
 * Turns host pointer events into engine touches, kept in one map by pointer id that every function
 * here shares. A press adds an entry, moves update that same object, and a lift or cancel removes
 * it before the dispatcher hears of it.
 */
#include "engine/platform/HostTouches.h"

#include <map>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

namespace eng {
namespace {

std::map<int, RefPtr<Touch>>& liveTouches() {
    static std::map<int, RefPtr<Touch>> touches;
    return touches;
}

}  // namespace

bool feedHostTouch(TouchPhase phase, int id, Vec2 framePixel) {
    auto& live = liveTouches();
    Director* d = Director::getInstance();
    TouchDispatcher* td = d->getTouchDispatcher();
    const Vec2 gl = d->convertToGL(framePixel);
    if (phase == TouchPhase::Began) {
        // The nested call erases the old entry, reporting its cancel at the new press position.
        if (live.count(id)) feedHostTouch(TouchPhase::Cancelled, id, framePixel);
        RefPtr<Touch> t(new Touch());
        // Gives up the reference from new, leaving ownership to the RefPtrs.
        t->release();
        t->id = id;
        t->location = t->previous = t->start = gl;
        t->locationInView = framePixel;
        live[id] = t;
        td->touchesBegan({t.get()});
        return true;
    }
    auto it = live.find(id);
    if (it == live.end()) return false;
    RefPtr<Touch> t = it->second;  // kept past the erase while the dispatcher runs
    // Must precede the next line: moving from x 10 to 15 leaves previous 10, location 15.
    t->previous = t->location;
    t->location = gl;
    t->locationInView = framePixel;
    if (phase == TouchPhase::Moved) {
        td->touchesMoved({t.get()});
        return true;
    }
    live.erase(it);
    if (phase == TouchPhase::Ended)
        td->touchesEnded({t.get()});
    else
        td->touchesCancelled({t.get()});
    return true;
}

void cancelHostTouches() {
    auto& live = liveTouches();
    if (live.empty()) return;
    // Holds the touches alive once the map is cleared, since list has only raw pointers.
    std::vector<RefPtr<Touch>> keep;
    std::vector<Touch*> list;
    for (auto& kv : live) {
        keep.push_back(kv.second);
        list.push_back(kv.second.get());
    }
    live.clear();
    Director::getInstance()->getTouchDispatcher()->touchesCancelled(list);
}

int liveHostTouchCount() {
    return static_cast<int>(liveTouches().size());
}

}  // namespace eng
