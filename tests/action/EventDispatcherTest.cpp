// The event bus: delivery on the next update only, listener order, removal during routing,
// and ownership of posted data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "action/EventDispatcher.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {
// Listeners on a bus record what they receive, and the tests compare that record with the order of
// posting and registration. postEvent() only queues; update() then routes the queued events,
// walking the listeners of each event's id. The bus owns a posted block from then on, so floats()
// allocates it with malloc and no test frees it. Most tests drive a bus of their own by hand, and
// the last one lets engine frames drive the shared bus.
void* floats(float x, float y) {
    auto* p = static_cast<float*>(std::malloc(2 * sizeof(float)));
    p[0] = x;
    p[1] = y;
    return p;
}
}  // namespace

class EventDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bus = EventDispatcher::create();
    }
    // A test's log sink may refer to that test's local variables, so it is removed before the base
    // teardown gets a chance to log.
    void TearDown() override {
        eng::setLogSink(nullptr);
        EngineTest::TearDown();
    }
    eng::RefPtr<EventDispatcher> bus;
    std::vector<std::string> log;
    // The handler holds a pointer to the fixture, so it must not be called after the test is over.
    // Its entries combine the name and the event id, as in "first:-200".
    EventDispatcher::Handler record(const std::string& who) {
        return [this, who](int id, void*, int) { log.push_back(who + ":" + std::to_string(id)); };
    }
};

TEST_F(EventDispatcherTest, HandlerIdsStartAtOneAndGrowAcrossEventIds) {
    EXPECT_EQ(bus->addListener(-200, record("a")), 1);
    EXPECT_EQ(bus->addListener(-201, record("b")), 2);
    EXPECT_EQ(bus->addListener(-200, record("c")), 3);
    bus->removeListener(-200, 1);
    EXPECT_EQ(bus->addListener(-200, record("d")), 4);  // ids are never reused
}

TEST_F(EventDispatcherTest, DeliveryWaitsForTheNextUpdateInPostingAndRegistrationOrder) {
    bus->addListener(-200, record("first"));
    bus->addListener(-200, record("second"));
    bus->addListener(-201, record("other"));
    bus->postEvent(-200, nullptr, 0);
    bus->postEvent(-201, nullptr, 0);
    bus->postEvent(-200, nullptr, 0);
    EXPECT_TRUE(log.empty());
    bus->update(0);
    // Events form the outer order and listeners the inner one: both listeners of -200 finish
    // before -201 is routed, and the second -200 event is not merged with the first.
    EXPECT_EQ(log, (std::vector<std::string>{"first:-200", "second:-200", "other:-201", "first:-200",
                                             "second:-200"}));
    log.clear();
    bus->update(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, AnEventPostedByAListenerComesWithTheUpdateAfter) {
    bus->addListener(-105, [&](int, void*, int) {
        log.push_back("first");
        // Posting from inside a listener adds to the queue for the following update, so events
        // that trigger each other cannot keep a single update running forever.
        bus->postEvent(-107, nullptr, 0);
    });
    bus->addListener(-107, record("chained"));
    bus->postEvent(-105, nullptr, 0);
    bus->update(0);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(bus->pendingCount(), 1u);
    bus->update(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "chained:-107"}));
}

TEST_F(EventDispatcherTest, RemovalAndAdditionDuringRouting) {
    // The remover captures this variable by reference because the id it needs exists only once the
    // next listener has been added.
    int second = 0;
    bus->addListener(-311, [&](int, void*, int) {
        log.push_back("remover");
        bus->removeListener(-311, second);
    });
    second = bus->addListener(-311, record("removed"));
    bus->addListener(-311, [&](int, void*, int) {
        // The log holds one entry when this first runs, so the late listener is added. The size
        // test stops further additions once three entries exist.
        if (log.size() < 3) bus->addListener(-311, record("late"));  // called in the same walk
        log.push_back("adder");
    });
    bus->postEvent(-311, nullptr, 0);
    bus->update(0);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "adder", "late:-311"}));
    // The three are the remover, the adder and the late listener; the removed one no longer
    // counts.
    EXPECT_EQ(bus->listenerCount(-311), 3u);
    bus->removeListener(-311, 999);  // unknown: nothing happens
    bus->removeListener(-999, 1);
    EXPECT_EQ(bus->listenerCount(-311), 3u);
}

TEST_F(EventDispatcherTest, RemovingTheLastListenerForgetsTheIdAndLogsLaterEvents) {
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    int id = bus->addListener(-102, record("once"));
    bus->postEvent(-102, nullptr, 0);
    bus->update(0);
    bus->removeListener(-102, id);
    bus->postEvent(-102, floats(1, 2), 8);  // marked record routed and erased, block freed
    bus->postEvent(-102, floats(3, 4), 8);  // no list left: logged, block freed
    bus->update(0);
    EXPECT_EQ(log, std::vector<std::string>{"once:-102"});
    EXPECT_EQ(bus->listenerCount(-102), 0u);
    // This has to stop the test on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("no handler for cmd -102"), std::string::npos);
}

TEST_F(EventDispatcherTest, ListenersReadTheDataAndTheBusFreesIt) {
    std::vector<float> seen;
    bus->addListener(-311, [&](int, void* data, int size) {
        auto* p = static_cast<float*>(data);
        seen.push_back(p[0]);
        seen.push_back(p[1]);
        EXPECT_EQ(size, 8);
    });
    // Both listeners get the same block, so it may be freed only after the last of them has
    // returned.
    bus->addListener(-311, [&](int, void* data, int) { seen.push_back(static_cast<float*>(data)[1]); });
    bus->postEvent(-311, floats(1.5f, -2), 8);
    bus->update(0);
    EXPECT_EQ(seen, (std::vector<float>{1.5f, -2, -2}));
    // a block never delivered is freed with the bus (the leak check would catch it otherwise)
    bus->postEvent(-311, floats(0, 0), 8);
}

TEST_F(EventDispatcherTest, TheSharedBusDeliversOnTheNextFrame) {
    EventDispatcher* shared = EventDispatcher::sharedDispatcher();
    EXPECT_EQ(shared, EventDispatcher::sharedDispatcher());
    int id = shared->addListener(-201, record("shared"));
    shared->postEvent(-201, nullptr, 0);
    EXPECT_TRUE(log.empty());
    // No update() is called here: running one engine frame is what delivers the event.
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"shared:-201"});
    // The handler points at this fixture, so it is taken off the shared bus before the test ends.
    shared->removeListener(-201, id);
    frames(1);
}
