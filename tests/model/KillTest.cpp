// Saves survive a kill: a child process plays the real models (winning levels, spending stones)
// and is killed with SIGKILL at a random point, or at each write and sync of the store in turn;
// the store must then open, hold only values that were written, describe a consistent profile,
// and hold every win and purchase whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "support/FaultVfs.h"

namespace {

struct Profile {
    int coins = 0, stones = 0, stars = 0;
};

Profile readProfile() {
    GamePlayer* p = Singleton<GamePlayer>::getInstance();
    return {p->getCoins(), p->getStones(), p->getStars()};
}

// The child's endless game: each step wins the latest level or spends a stone, then reports.
[[noreturn]] void playUntilKilled(int out, unsigned seed) {
    std::mt19937 rng(seed);
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    for (;;) {
        if (rng() % 3 == 0 && player->getStones() > 0) {
            player->setStones(player->getStones() - 1, true);
        } else {
            Report r;
            r.isWin = 1;
            r.score = static_cast<int>(rng() % 10000);
            r.coins = static_cast<int>(rng() % 6);
            r.stones = static_cast<int>(rng() % 2);
            r.stars = 1 + static_cast<int>(rng() % 3);
            r.experience = 5;
            int id = roster->getLatestPassId();
            if (rng() % 4 == 0 && id > 1) id = 1 + static_cast<int>(rng() % static_cast<unsigned>(id));
            roster->challengePass(id);
            roster->dealOnChallengePassEnd(r);
        }
        Profile p = readProfile();
        char line[64];
        int n = std::snprintf(line, sizeof line, "%d %d %d\n", p.coins, p.stones, p.stars);
        if (write(out, line, static_cast<size_t>(n)) != n) _exit(1);
    }
}

class KillTest : public modeltest::ModelTest {};

TEST_F(KillTest, EveryKillLeavesAStoreThatOpensWithAConsistentProfile) {
    std::mt19937 rng(20261223);
    const int kRounds = 110;
    int kills = 0, failures = 0;
    Profile last = readProfile();
    for (int round = 0; round < kRounds; ++round) {
        eng::UserDefault::getInstance().close();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            if (!eng::UserDefault::getInstance().open(storePath())) _exit(2);
            rebuildModels();
            playUntilKilled(fds[1], rng());
        }
        close(fds[1]);
        // Kill after a random number of reported steps, while the next step is under way.
        int steps = 1 + static_cast<int>(rng() % 12);
        FILE* in = fdopen(fds[0], "r");
        Profile reported = last;
        for (int i = 0; i < steps; ++i) {
            Profile p;
            if (std::fscanf(in, "%d %d %d", &p.coins, &p.stones, &p.stars) != 3) break;
            reported = p;
        }
        // A random moment inside the step under way (a step takes a few milliseconds of writes);
        // the outcome must hold whenever the kill lands, so this wait cannot make the test flaky.
        usleep(static_cast<useconds_t>(rng() % 3000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ++kills;
        Profile p;
        while (std::fscanf(in, "%d %d %d", &p.coins, &p.stones, &p.stars) == 3) reported = p;
        std::fclose(in);

        bool ok = eng::UserDefault::getInstance().open(storePath());
        if (ok) {
            rebuildModels();
            Profile now = readProfile();
            GamePassManager* roster = Singleton<GamePassManager>::getInstance();
            int bestStars = 0;
            for (int id : roster->getOrderedPassIds()) {
                GamePass* pass = roster->getPassModel(id);
                bestStars += pass->getBestStar();
                if (pass->isPassed() && !pass->isOpen()) ok = false;
            }
            // What is stored is the last reported step or, killed after its flushes, the next one.
            ok = ok && now.stars == bestStars;
            ok = ok && now.coins >= reported.coins && now.coins <= reported.coins + 5;
            ok = ok && now.stones >= reported.stones - 1 && now.stones <= reported.stones + 1;
            ok = ok && now.stars >= reported.stars && now.stars <= reported.stars + 3;
            if (!ok) {
                ADD_FAILURE() << "round " << round << ": stored " << now.coins << "/" << now.stones << "/"
                              << now.stars << " (best stars " << bestStars << "), reported " << reported.coins
                              << "/" << reported.stones << "/" << reported.stars;
            }
            last = now;
        } else {
            ADD_FAILURE() << "round " << round << ": the store did not open after the kill";
        }
        if (!ok) ++failures;
    }
    RecordProperty("kills", kills);
    RecordProperty("failures", failures);
    std::printf("kills: %d, failures: %d\n", kills, failures);
    EXPECT_GE(kills, 100);
    EXPECT_EQ(failures, 0);
}

using Rows = std::map<std::string, std::string>;

// Every row of a store file, read past the game's store (journal recovery included).
Rows readStoreFile(const std::string& path) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM defaults", -1, &q, nullptr) == SQLITE_OK)
            while (sqlite3_step(q) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
        sqlite3_finalize(q);
    }
    sqlite3_close_v2(db);
    return rows;
}

Report win(int score, int coins, int stones, int stars) {
    Report r;
    r.isWin = 1;
    r.score = score;
    r.coins = coins;
    r.stones = stones;
    r.stars = stars;
    r.experience = 7;
    return r;
}

// What the player does, one thing at a time, each saved as one: wins (first, again, better),
// a theme opened early, a skill opened and used, a level skipped.
std::vector<std::function<void()>> playerActions() {
    auto winLevel = [](int id, Report r) {
        return [id, r] {
            GamePassManager* roster = Singleton<GamePassManager>::getInstance();
            roster->challengePass(id);
            roster->dealOnChallengePassEnd(r);
        };
    };
    auto player = [] { return Singleton<GamePlayer>::getInstance(); };
    auto pass = [](int id) { return Singleton<GamePassManager>::getInstance()->getPassModel(id); };
    return {
        winLevel(1, win(900, 4, 1, 3)),
        winLevel(2, win(700, 3, 0, 2)),
        [=] {
            player()->buy(6, [=] {
                Singleton<GameThemeManager>::getInstance()->unlockTheme(2);
                Singleton<GameThemeManager>::getInstance()->resetOpenAnimationToRun();
                pass(16)->openPass();
            });
        },
        winLevel(2, win(800, 2, 1, 3)),
        [=] {
            player()->buy(2, [] {
                Singleton<GameSkill>::getInstance()->openSkill(201);
                Singleton<GameSkill>::getInstance()->useSkill(201);
            });
        },
        [=] {
            player()->buy(3, [=] {
                pass(3)->passPass();
                pass(4)->openPass();
            });
        },
        winLevel(4, win(500, 5, 1, 1)),
    };
}

TEST_F(KillTest, AKillAtAnyWriteOrSyncLeavesEachWinAndPurchaseWholeOrNotAtAll) {
    faultvfs::install();
    // The profile every round starts from: a first run, saved and closed.
    eng::UserDefault::getInstance().close();
    const std::string base = dataDir() + "/base.db";
    std::filesystem::copy_file(storePath(), base);
    auto startFromBase = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storePath() + suffix);
        std::filesystem::copy_file(base, storePath());
    };

    // The store after each action, and how many writes and syncs the whole play takes.
    startFromBase();
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
    rebuildModels();
    std::vector<Rows> boundaries = {readStoreFile(storePath())};
    faultvfs::resetEvents();
    for (auto& action : playerActions()) {
        action();
        boundaries.push_back(readStoreFile(storePath()));
    }
    const int events = faultvfs::events();
    eng::UserDefault::getInstance().close();
    // Each action changed the store, so every boundary is a state of its own.
    for (size_t i = 1; i < boundaries.size(); ++i) ASSERT_NE(boundaries[i], boundaries[i - 1]) << i;

    int kills = 0, torn = 0;
    size_t lastBoundary = 0;
    std::vector<bool> seen(boundaries.size(), false);
    for (int at = 1; at <= events; ++at) {
        startFromBase();
        fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (!eng::UserDefault::getInstance().open(storePath())) _exit(2);
            rebuildModels();
            faultvfs::resetEvents();
            faultvfs::faults().killAtEvent = at;
            for (auto& action : playerActions()) action();
            _exit(3);  // never reached the kill
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write or sync " << at;
        ++kills;
        Rows after = readStoreFile(storePath());
        size_t found = boundaries.size();
        for (size_t i = 0; i < boundaries.size(); ++i)
            if (boundaries[i] == after) found = i;
        if (found == boundaries.size()) {
            ++torn;
            // Which keys make it a state between two actions.
            std::string diff;
            const Rows& near =
                boundaries[lastBoundary + 1 < boundaries.size() ? lastBoundary + 1 : lastBoundary];
            for (auto& [k, v] : near)
                if (after.count(k) == 0 || after[k] != v) diff += " " + k;
            ADD_FAILURE() << "killed at write or sync " << at << ": the store is between action "
                          << lastBoundary << " and the next (differs from its end in:" << diff << ")";
            continue;
        }
        EXPECT_GE(found, lastBoundary) << "killed at " << at << ": a later kill shows an earlier state";
        lastBoundary = found;
        seen[found] = true;
    }
    std::printf("kills at every write and sync: %d, torn actions: %d\n", kills, torn);
    // A kill just before an action's first write leaves the state before it: every one is seen.
    for (size_t i = 0; i + 1 < boundaries.size(); ++i)
        EXPECT_TRUE(seen[i]) << "never killed right after action " << i;
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
}

}  // namespace
