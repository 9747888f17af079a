// The host's pointers as engine touches: what a delegate hears for each sequence a host (the
// desktop window, the phone's glue) can report, including the ones a host gets wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/HostTouches.h"

using namespace eng;

namespace {

// Writes each call down as its name and touch id, such as "began1", so a whole sequence can be
// compared as one list.
struct Recorder : TargetedTouchDelegate {
    std::vector<std::string> heard;
    void note(const char* what, Touch* t) { heard.push_back(std::string(what) + std::to_string(t->getID())); }
    bool onTouchBegan(Touch* t) override {
        note("began", t);
        return true;
    }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
};

struct Step {
    TouchPhase phase;
    int id;
    // The expected result of feedHostTouch: false for a pointer the engine doesn't have down.
    bool accepted;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> heard;
    // Pointers still down after the last step, and so also the number of cancels that leaving the
    // screen must bring.
    int liveAfter;
};

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Cancelled;

// A refused step must leave no trace in `heard`. In the last case the second began on pointer 3 is
// accepted, but the old touch is cancelled first, so the delegate hears three calls for two steps
// and one touch stays live.
const Case kCases[] = {
    {"one finger", {{B, 1, true}, {M, 1, true}, {E, 1, true}}, {"began1", "moved1", "ended1"}, 0},
    {"a cancel is no lift", {{B, 1, true}, {C, 1, true}}, {"began1", "cancelled1"}, 0},
    {"pointers that are not down", {{M, 4, false}, {E, 4, false}, {C, 4, false}}, {}, 0},
    {"lifted twice", {{B, 1, true}, {E, 1, true}, {E, 1, false}, {M, 1, false}}, {"began1", "ended1"}, 0},
    {"two fingers apart",
     {{B, 1, true}, {B, 2, true}, {E, 1, true}, {M, 2, true}},
     {"began1", "began2", "ended1", "moved2"},
     1},
    {"a new touch on a pointer still down",
     {{B, 3, true}, {B, 3, true}},
     {"began3", "cancelled3", "began3"},
     1},
};

}  // namespace

TEST(HostTouches, EachSequenceReachesTheDelegateAsTheHostMeantIt) {
    TouchDispatcher* td = Director::getInstance()->getTouchDispatcher();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        td->addTargetedDelegate(&r, 0, true);
        for (const Step& s : c.steps) EXPECT_EQ(feedHostTouch(s.phase, s.id, Vec2(10, 20)), s.accepted);
        EXPECT_EQ(r.heard, c.heard);
        EXPECT_EQ(liveHostTouchCount(), c.liveAfter);
        // Leaving the screen cancels whatever is still down.
        r.heard.clear();
        // Also clears the pointers for the next case, since the live touches are not part of the
        // recorder.
        cancelHostTouches();
        EXPECT_EQ(liveHostTouchCount(), 0);
        EXPECT_EQ(r.heard.size(), static_cast<size_t>(c.liveAfter));
        for (const std::string& h : r.heard) EXPECT_EQ(h.rfind("cancelled", 0), 0u) << h;
        // The dispatcher outlives the recorder, so the recorder has to be taken out before it goes
        // out of scope.
        td->removeDelegate(&r);
    }
}

TEST(HostTouches, AFramePixelBecomesADesignPointYUp) {
    Director* d = Director::getInstance();
    // The director is shared by the whole process, so both sizes are put back at the end.
    const Size keepFrame = d->getFrameSize();
    const Size keepDesign = d->getDesignResolutionSize();
    d->setFrameSize(Size(1280, 2272));  // twice 640 x 1136
    d->setDesignResolutionSize(640, 1366);
    Vec2 at;
    struct Where : Recorder {
        Vec2* at;
        bool onTouchBegan(Touch* t) override {
            *at = t->getLocation();
            return true;
        }
    } where;
    where.at = &at;
    d->getTouchDispatcher()->addTargetedDelegate(&where, 0, true);
    // The frame is 1280 wide for a design width of 640, a scale of 2, so x is 940 / 2 = 470. The
    // host counts y from the top: 1810 / 2 = 905 down is 1136 - 905 = 231 up from the bottom.
    feedHostTouch(TouchPhase::Began, 1, Vec2(940, 1810));
    EXPECT_FLOAT_EQ(at.x, 470);
    EXPECT_FLOAT_EQ(at.y, 1136 - 905);
    // Done while the delegate is still registered, so pointer 1 isn't left down for later tests.
    cancelHostTouches();
    d->getTouchDispatcher()->removeDelegate(&where);
    d->setFrameSize(keepFrame);
    d->setDesignResolutionSize(keepDesign.width, keepDesign.height);
}
