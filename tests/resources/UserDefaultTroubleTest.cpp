// A store that cannot be written (a full disk, a read-only file, a lock held by another process)
// or cannot be read is kept as it is: the run goes on in memory, the player hears of it once, and
// the first flush that works saves what waited. Only a file that is not a store is moved aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/store/UserDefault.h"
#include "resources/TestHelpers.h"
#include "support/FaultVfs.h"

using eng::UserDefault;

namespace {

int countLines(const testres::LogCapture& log, const std::string& piece) {
    int n = 0;
    for (const auto& l : log.lines())
        if (l.find(piece) != std::string::npos) ++n;
    return n;
}

bool anythingMovedAside(const testres::TempDir& dir) {
    for (const auto& name : dir.list())
        if (name.find(".broken-") != std::string::npos) return true;
    return false;
}

// A played profile, saved and closed.
void writeProfile(const std::string& db) {
    UserDefault store;
    ASSERT_TRUE(store.open(db));
    store.setIntegerForKey("coins", 120);
    store.setIntegerForKey("stars", 9);
    store.setIntegerForKey("pass5_hasPassTag", 1);
    store.close();
}

struct Case {
    const char* name;
    std::function<void()> fault;
};

TEST(UserDefaultTrouble, AStoreThatCannotBeWrittenAtStartIsKeptAndPlayedOnUntilItCanBe) {
    const Case cases[] = {
        {"full disk", [] { faultvfs::faults().diskFull = true; }},
        {"read-only", [] { faultvfs::faults().readOnly = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faultvfs::install();
        testres::TempDir dir;
        const std::string db = dir.file("UserDefault.sqlite");
        writeProfile(db);

        c.fault();
        testres::LogCapture log;
        UserDefault store;
        int told = 0;
        UserDefault::SaveTrouble heard = UserDefault::SaveTrouble::None;
        store.setTroubleHandler([&](UserDefault::SaveTrouble t) {
            ++told;
            heard = t;
        });
        EXPECT_FALSE(store.open(db));
        EXPECT_EQ(store.saveTrouble(), UserDefault::SaveTrouble::NotNow);
        // The profile is the one on disk, not a fresh one.
        EXPECT_EQ(store.getIntegerForKey("coins"), 120);
        EXPECT_EQ(store.getIntegerForKey("pass5_hasPassTag"), 1);
        store.setIntegerForKey("coins", 130);
        store.flush();
        store.setIntegerForKey("stars", 10);
        store.flush();
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_EQ(told, 1);
        EXPECT_EQ(heard, UserDefault::SaveTrouble::NotNow);
        EXPECT_EQ(countLines(log, "user defaults:"), 1) << log.joined();
        EXPECT_FALSE(anythingMovedAside(dir)) << log.joined();

        // Space (or the right to write) is back: the next flush saves everything that waited.
        faultvfs::install();
        store.flush();
        EXPECT_FALSE(store.hasPendingChanges()) << log.joined();
        EXPECT_EQ(store.saveTrouble(), UserDefault::SaveTrouble::None);
        store.close();
        EXPECT_EQ(told, 1);

        UserDefault again;
        ASSERT_TRUE(again.open(db));
        EXPECT_EQ(again.getIntegerForKey("coins"), 130);
        EXPECT_EQ(again.getIntegerForKey("stars"), 10);
        EXPECT_EQ(again.getIntegerForKey("pass5_hasPassTag"), 1);
    }
}

TEST(UserDefaultTrouble, ADiskThatFillsDuringTheRunKeepsTheChangesForTheFirstFlushThatWorks) {
    faultvfs::install();
    testres::TempDir dir;
    const std::string db = dir.file("UserDefault.sqlite");
    writeProfile(db);
    testres::LogCapture log;
    UserDefault store;
    int told = 0;
    store.setTroubleHandler([&](UserDefault::SaveTrouble) { ++told; });
    ASSERT_TRUE(store.open(db));
    faultvfs::faults().diskFull = true;
    for (int coins = 121; coins <= 125; ++coins) {
        store.setIntegerForKey("coins", coins);
        store.flush();
    }
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(countLines(log, "user defaults:"), 1) << log.joined();
    faultvfs::faults().diskFull = false;
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
    store.close();
    UserDefault again;
    ASSERT_TRUE(again.open(db));
    EXPECT_EQ(again.getIntegerForKey("coins"), 125);
    EXPECT_EQ(again.getIntegerForKey("stars"), 9);
}

// A file that is there but cannot be read: the run plays on defaults, and nothing it does may
// replace the real profile, even once the file could be written again.
TEST(UserDefaultTrouble, AStoreThatCannotBeReadIsNeverWrittenOver) {
    faultvfs::install();
    testres::TempDir dir;
    const std::string db = dir.file("UserDefault.sqlite");
    writeProfile(db);
    const std::string before = testres::readFile(db);

    faultvfs::faults().readFails = true;
    testres::LogCapture log;
    UserDefault store;
    int told = 0;
    store.setTroubleHandler([&](UserDefault::SaveTrouble t) {
        ++told;
        EXPECT_EQ(t, UserDefault::SaveTrouble::Unreadable);
    });
    EXPECT_FALSE(store.open(db));
    EXPECT_EQ(store.saveTrouble(), UserDefault::SaveTrouble::Unreadable);
    EXPECT_FALSE(store.hasKey("coins"));
    // A fresh profile made by this run.
    store.setIntegerForKey("coins", 0);
    store.setIntegerForKey("stones", 15);
    store.flush();
    faultvfs::install();
    store.flush();
    store.close();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(countLines(log, "user defaults:"), 1) << log.joined();
    EXPECT_FALSE(anythingMovedAside(dir));
    EXPECT_EQ(testres::readFile(db), before);

    UserDefault again;
    ASSERT_TRUE(again.open(db));
    EXPECT_EQ(again.getIntegerForKey("coins"), 120);
    EXPECT_FALSE(again.hasKey("stones"));
}

// Another process holds the store locked for the whole start.
TEST(UserDefaultTrouble, AStoreLockedByAnotherProcessIsLeftAloneAndTold) {
    faultvfs::install();
    testres::TempDir dir;
    const std::string db = dir.file("UserDefault.sqlite");
    writeProfile(db);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE defaults SET value='1' WHERE key='stars';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    testres::LogCapture log;
    UserDefault store;
    int told = 0;
    store.setTroubleHandler([&](UserDefault::SaveTrouble) { ++told; });
    EXPECT_FALSE(store.open(db));
    EXPECT_EQ(store.saveTrouble(), UserDefault::SaveTrouble::NotNow);
    // What the other process has not committed is not part of the profile.
    EXPECT_EQ(store.getIntegerForKey("coins"), 120);
    EXPECT_EQ(store.getIntegerForKey("stars"), 9);
    store.setIntegerForKey("coins", 125);
    store.flush();
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(countLines(log, "user defaults:"), 1) << log.joined();
    EXPECT_FALSE(anythingMovedAside(dir)) << log.joined();

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
    store.close();
    UserDefault again;
    ASSERT_TRUE(again.open(db));
    EXPECT_EQ(again.getIntegerForKey("coins"), 125);
    EXPECT_EQ(again.getIntegerForKey("stars"), 9);
}

TEST(UserDefaultTrouble, BatchesGroupEveryFlushIntoOneAtTheOutermostEnd) {
    faultvfs::install();
    testres::TempDir dir;
    UserDefault store;
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    {
        UserDefault::Batch outer(store);
        store.setIntegerForKey("coins", 1);
        store.flush();
        {
            UserDefault::Batch inner(store);
            store.setIntegerForKey("stones", 2);
            store.flush();
        }
        EXPECT_TRUE(store.hasPendingChanges());
    }
    EXPECT_FALSE(store.hasPendingChanges());
    // A batch nobody flushed inside leaves its writes pending, as writes outside batches are.
    {
        UserDefault::Batch quiet(store);
        store.setIntegerForKey("level", 3);
    }
    EXPECT_TRUE(store.hasPendingChanges());
}

}  // namespace
