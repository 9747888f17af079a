/*
 * Checks the life of reference-counted objects: the factory hands them to the autorelease pool,
 * and draining the pool ends those nobody else holds.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

struct Probe : eng::Ref {
    // Counts living objects across tests, so each test must bring it back to 0 for the next one's
    // exact checks to hold.
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

struct Failing : eng::Ref {
    bool init() { return false; }
};

}  // namespace

TEST(Ref, FactoryResultIsReleasedWhenTheFrameEnds) {
    Probe* p = eng::createAutoreleased<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Probe::alive, 1);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, HolderKeepsItAlivePastTheFrame) {
    eng::RefPtr<Probe> held = eng::createAutoreleased<Probe>();
    // One reference belongs to the pool and one to the holder.
    EXPECT_EQ(held->getReferenceCount(), 2u);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held.reset();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, FailedInitReturnsNull) {
    EXPECT_EQ(eng::createAutoreleased<Failing>(), nullptr);
}
