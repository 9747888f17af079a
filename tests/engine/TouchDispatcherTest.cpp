/*
 * Checks who receives touches and the back key, and in what order. Small delegates write each call
 * to a shared log, so one comparison shows both the order and any call too many. A targeted
 * delegate decides in its began handler whether it claims a touch; a claim ties the later events
 * of that touch to it, and swallowing keeps the touch from the delegates behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

using namespace eng;

namespace {

struct Log {
    std::vector<std::string> lines;
};

struct Targeted : TargetedTouchDelegate {
    std::string name;
    bool claims;
    Log* log;
    // An optional hook that runs inside the began handler, which lets a test change the dispatcher
    // in the middle of a dispatch.
    std::function<void()> onBegan;
    Targeted(std::string n, bool c, Log* l) : name(std::move(n)), claims(c), log(l) {}
    bool onTouchBegan(Touch*) override {
        log->lines.push_back(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { log->lines.push_back(name + ":moved"); }
    void onTouchEnded(Touch*) override { log->lines.push_back(name + ":ended"); }
};

struct Standard : StandardTouchDelegate {
    Log* log;
    size_t lastCount = 0;
    explicit Standard(Log* l) : log(l) {}
    void onTouchesBegan(const std::vector<Touch*>& t) override {
        lastCount = t.size();
        log->lines.push_back("std:began");
    }
};

}  // namespace

TEST(TouchDispatcher, LowerPriorityFirstLaterRegistrationWinsTiesSwallowStopsTheRest) {
    Log log;
    TouchDispatcher d;
    Targeted title("title", true, &log), button("button", false, &log), panel("panel", true, &log);
    Standard view(&log);
    d.addStandardDelegate(&view, -200);  // standard ones come after every targeted one
    d.addTargetedDelegate(&title, -100, true);
    d.addTargetedDelegate(&button, -101, true);
    d.addTargetedDelegate(&panel, -101, true);  // same priority as the button, registered later
    Touch t;
    d.touchesBegan({&t});
    // The panel shares the lowest priority with the button but was registered later, so it is
    // asked first. It claims and swallows the touch, and therefore the button, the title and the
    // standard view see nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"panel:began"}));
    log.lines.clear();
    d.touchesMoved({&t});
    d.touchesEnded({&t});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"panel:moved", "panel:ended"}));
}

TEST(TouchDispatcher, OnlyTheClaimerGetsTheRestAndUnclaimedTouchesReachStandardDelegates) {
    Log log;
    TouchDispatcher d;
    Targeted looker("looker", false, &log), holder("holder", true, &log);
    Standard view(&log);
    d.addTargetedDelegate(&looker, -50, true);
    d.addTargetedDelegate(&holder, -10, false);  // claims but lets it through
    d.addStandardDelegate(&view, -20);
    Touch a, b;
    a.id = 1;
    b.id = 2;
    d.touchesBegan({&a, &b});
    // Claiming without swallowing leaves the touch visible to standard delegates. Both touches
    // arrive in one call, so the count is 2.
    EXPECT_EQ(view.lastCount, 2u);
    log.lines.clear();
    d.touchesMoved({&a});
    // The looker was asked first but declined, so it gets no further events for this touch.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"holder:moved"}));
}

TEST(TouchDispatcher, RemovingAndAddingDuringDispatchIsDeferredButRemovalStopsServing) {
    Log log;
    TouchDispatcher d;
    Targeted first("first", false, &log), second("second", true, &log), late("late", true, &log);
    // The first delegate declines the touch, so the dispatch would go on to the second. Removal
    // has to take effect at once for that one, while the newcomer must wait for the next touch in
    // spite of its lower priority.
    first.onBegan = [&] {
        d.removeDelegate(&second);
        d.addTargetedDelegate(&late, -1000, true);
    };
    d.addTargetedDelegate(&first, -10, true);
    d.addTargetedDelegate(&second, 0, true);
    Touch t;
    d.touchesBegan({&t});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first:began"}));
    EXPECT_FALSE(d.hasDelegate(&second));
    log.lines.clear();
    first.onBegan = nullptr;
    Touch u;
    d.touchesBegan({&u});
    // The late delegate now comes first at -1000 and swallows the touch, so the first one is not
    // asked again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"late:began"}));
}

TEST(KeypadDispatcher, BackGoesToTheNewestDelegateOnly) {
    struct K : KeypadDelegate {
        int back = 0;
        void keyBackClicked() override { ++back; }
    } map, title;
    KeypadDispatcher d;
    d.addDelegate(&map);
    d.addDelegate(&title);
    // One press must reach only the title, which was added last. Once it is removed, the map is
    // the newest again and gets the next press.
    d.dispatchBack();
    EXPECT_EQ(title.back, 1);
    EXPECT_EQ(map.back, 0);
    d.removeDelegate(&title);
    d.dispatchBack();
    EXPECT_EQ(map.back, 1);
}
