// Saves survive a kill: a child process plays the real models (winning levels, spending stones)
// and is killed with SIGKILL at a random point; the store must then open, hold only values that
// were written, and describe a consistent profile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "ModelTestSupport.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"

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

}  // namespace
