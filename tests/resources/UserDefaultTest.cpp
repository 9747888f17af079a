/*
 * Checks that eng::UserDefault keeps key-value pairs across closing, a sudden process exit and an
 * unusable file. Values are set, read back from the open store, then read again after a reopen,
 * which shows what reached the disk. The later tests put a bad file or a folder in the store's
 * place, or give a path where none can be made, and expect the store to carry on. Each test works
 * in its own TempDir, so no stored data passes between them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/UserDefault.h"
#include "resources/TestHelpers.h"

using eng::UserDefault;

namespace {

TEST(UserDefault, ReopenedStoreReadsBackEveryFlushedValue) {
    testres::TempDir dir;
    const std::string db = dir.file("save/defaults.sqlite");  // the folder does not exist yet
    {
        // The inner block destroys this store before the second one opens the same file. Nothing
        // calls close() here, so the last overwrite reaches the disk through the destructor.
        UserDefault store;
        ASSERT_TRUE(store.open(db));
        store.setStringForKey("time", "2026年12月23日");
        store.setStringForKey("empty", "");
        store.setIntegerForKey("stones", 15);
        store.setIntegerForKey("coins", -42);
        store.setBoolForKey("key_b_effect", false);
        store.setFloatForKey("volume", 0.8f);
        store.setDoubleForKey("ratio", 0.7111111);
        store.flush();
        store.setIntegerForKey("stones", 16);  // overwrite then let close() flush it
    }
    UserDefault store;
    ASSERT_TRUE(store.open(db));
    EXPECT_EQ(store.getStringForKey("time"), "2026年12月23日");
    EXPECT_TRUE(store.hasKey("empty"));
    // An empty string is a stored value, not a missing one, so the fallback "x" must not be
    // returned.
    EXPECT_EQ(store.getStringForKey("empty", "x"), "");
    EXPECT_EQ(store.getIntegerForKey("stones", 10), 16);
    EXPECT_EQ(store.getIntegerForKey("coins"), -42);
    EXPECT_FALSE(store.getBoolForKey("key_b_effect", true));
    // Compared exactly, not within a tolerance, so the stored form must keep enough digits to give
    // back the same float and double.
    EXPECT_EQ(store.getFloatForKey("volume"), 0.8f);
    EXPECT_EQ(store.getDoubleForKey("ratio"), 0.7111111);
    EXPECT_FALSE(store.hasKey("never"));
    EXPECT_EQ(store.getIntegerForKey("never", 10), 10);
    EXPECT_EQ(store.getStringForKey("never", "dflt"), "dflt");
}

TEST(UserDefault, WritesAreVisibleBeforeFlushAndDeletionsPersist) {
    testres::TempDir dir;
    UserDefault store;
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    store.setStringForKey("a", "1");
    store.setStringForKey("b", "2");
    EXPECT_EQ(store.getStringForKey("a"), "1");
    EXPECT_TRUE(store.hasPendingChanges());
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
    // No flush follows, so close() has to write the deletion as well as any new values.
    store.deleteValueForKey("a");
    EXPECT_FALSE(store.hasKey("a"));
    store.close();
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getStringForKey("b"), "2");
}

TEST(UserDefault, TextsThatAreNotNumbersReadAsZeroAndOnlyTrueIsTrue) {
    testres::TempDir dir;
    UserDefault store;
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    store.setStringForKey("n", "abc");
    store.setStringForKey("lead", "12abc");
    store.setStringForKey("upper", "TRUE");
    // The fallback is for missing keys only. Text without leading digits reads as 0, not 7, and
    // "12abc" gives the 12 it starts with.
    EXPECT_EQ(store.getIntegerForKey("n", 7), 0);
    EXPECT_EQ(store.getIntegerForKey("lead"), 12);
    // The comparison is case-sensitive: "TRUE" reads as false even with a fallback of true.
    EXPECT_FALSE(store.getBoolForKey("upper", true));
}

// A kill right after some unflushed writes: the flushed values survive, the rest is gone.
TEST(UserDefault, KillAfterFlushKeepsFlushedChangesOnly) {
    testres::TempDir dir;
    const std::string db = dir.file("d.sqlite");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault store;
        // The child reports through its exit code, because a failed assertion there would not
        // reach the parent's test result. 2 means the store did not open.
        if (!store.open(db)) _exit(2);
        store.setIntegerForKey("coins", 100);
        store.setIntegerForKey("stars", 3);
        store.flush();
        store.setIntegerForKey("coins", 999);
        store.setIntegerForKey("unsaved", 1);
        _exit(0);  // no close, no destructor
    }
    int status = 0;
    // The parent must wait for the child to end before opening the file, or it could read before
    // the flush.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    UserDefault store;
    ASSERT_TRUE(store.open(db));
    // 100 was flushed and 999 was only pending when the process ended.
    EXPECT_EQ(store.getIntegerForKey("coins"), 100);
    EXPECT_EQ(store.getIntegerForKey("stars"), 3);
    EXPECT_FALSE(store.hasKey("unsaved"));
}

TEST(UserDefault, FileThatIsNotADatabaseIsMovedAsideAndTheStoreStartsFresh) {
    testres::TempDir dir;
    const std::string db = dir.file("d.sqlite");
    const std::string original = testres::readFile(testres::fixture("store/not_a_database.sqlite"));
    // Works on a copy, since opening the store moves the bad file away and the fixture must stay
    // in place.
    ASSERT_TRUE(testres::copyFile(testres::fixture("store/not_a_database.sqlite"), db));

    testres::LogCapture log;
    UserDefault store;
    ASSERT_TRUE(store.open(db));
    EXPECT_TRUE(log.contains("moved aside")) << log.joined();
    EXPECT_FALSE(store.hasKey("coins"));
    store.setIntegerForKey("coins", 5);
    store.close();

    // The old file is kept byte for byte beside the fresh store.
    std::string aside;
    // Looks for a name that starts with "d.sqlite.broken-". SQLite's -wal and -shm companions can
    // carry the same prefix, so they are skipped to find the main file.
    for (auto& name : dir.list())
        if (name.rfind("d.sqlite.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            aside = name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(testres::readFile(dir.file(aside)), original);

    // The second open must accept the fresh store as it is; moving it aside again would lose the 5
    // coins.
    ASSERT_TRUE(store.open(db));
    EXPECT_EQ(store.getIntegerForKey("coins"), 5);
}

TEST(UserDefault, AFolderInTheStoresPlaceIsMovedAside) {
    testres::TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("blocked").c_str(), 0755), 0);
    testres::LogCapture log;
    UserDefault store;
    EXPECT_TRUE(store.open(dir.file("blocked")));
    EXPECT_TRUE(log.contains("moved aside")) << log.joined();
    store.setStringForKey("k", "v");
    // Pending changes clear only when written, so this shows that a working store replaced the
    // folder.
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
}

// No store can be made at all: the run goes on in memory, and what was earned meanwhile is
// written once a store opens.
TEST(UserDefault, ChangesMadeWhileNoStoreCouldOpenAreSavedByTheNextStore) {
    testres::TempDir dir;
    testres::LogCapture log;
    UserDefault store;
    EXPECT_FALSE(store.open("/proc/no-such-dir/d.sqlite"));
    store.setIntegerForKey("coins", 7);
    EXPECT_EQ(store.getIntegerForKey("coins"), 7);
    // With no store open, flush must keep the changes pending and log that they were not saved.
    store.flush();
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(log.contains("not saved")) << log.joined();

    // Opening a store must not discard values set earlier in memory. The close and second open
    // below prove that they were written, as the first read could still come from memory.
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    EXPECT_EQ(store.getIntegerForKey("coins"), 7);
    store.close();
    ASSERT_TRUE(store.open(dir.file("d.sqlite")));
    EXPECT_EQ(store.getIntegerForKey("coins"), 7);
}

}  // namespace
