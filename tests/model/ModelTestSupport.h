// Helpers of the model tests: a small Lua configuration (sixty levels, five skills), a fresh
// store per test, a "restart" that reopens the store from disk and rebuilds every model from
// it, recording fakes of the observer interfaces and of the level view, and log capture.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/IGameSkill.h"
#include "model/IPassView.h"
#include "model/IPlayerView.h"
#include "support/EngineFixture.h"
#include "support/Models.h"

namespace modeltest {

// Everything a fake heard, one text per call ("coins:+5", "opened", "end:win" ...).
struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& call) { calls.push_back(call); }
};

class FakePlayerView : public IPlayerView, public CallLog {
public:
    void onLevelChange(int d) override { add("level:" + std::to_string(d)); }
    void onSkillEnergyChange(int d) override { add("skillEnergy:" + std::to_string(d)); }
    void onCoinsChange(int d) override { add("coins:" + std::to_string(d)); }
    void onStonesChange(int d) override { add("stones:" + std::to_string(d)); }
    void onExperienceChange(int d) override { add("experience:" + std::to_string(d)); }
    void onStarsChange(int d) override { add("stars:" + std::to_string(d)); }
    void onSkillAdd(int id) override { add("skillAdd:" + std::to_string(id)); }
    void onSkillRemove(int id) override { add("skillRemove:" + std::to_string(id)); }
    void onExchangeStones(int n) override { add("exchange:" + std::to_string(n)); }
};

// A map icon, or the level view of an attempt (built through the view factory).
class FakePassView : public IPassView, public CallLog {
public:
    void onPassOpened() override { add("opened"); }
    void onPassPassed() override { add("passed"); }
    void onChallengeEnd(bool win) override;
    int passId = 0;
    // What the level model held when the attempt's end arrived.
    int bestScoreAtEnd = -1;
    int bestStarAtEnd = -1;
};

class FakeSkillView : public IGameSkill, public CallLog {
public:
    void onUseSkill(int id) override { add("use:" + std::to_string(id)); }
    void onOpenSkill(int id) override { add("open:" + std::to_string(id)); }
    void onUseableCountChange(int id, int d) override {
        add("count:" + std::to_string(id) + ":" + std::to_string(d));
    }
    void onSkillUseable(int id) override { add("useable:" + std::to_string(id)); }
    void onSkillUnuseable(int id) override { add("unuseable:" + std::to_string(id)); }
};

class ModelTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // As if the game were killed and started again: nothing may be waiting for a flush; the
    // store is closed, reopened from its file, and every model is built anew from it.
    void restartGame();
    // Starts over on an empty store, as on a new install (for tables of cases).
    void freshInstall();
    // Runs Lua in the configuration state, then rebuilds the models that read the configuration.
    void configure(const std::string& lua);

    // Raw access to what the store holds for a key (decoded), bypassing the models.
    int storedInt(const std::string& key);
    bool hasStored(const std::string& key);
    std::string storePath() const { return m_dir + "/store.db"; }
    const std::string& dataDir() const { return m_dir; }

    int countLog(const std::string& line) const;
    bool logContains(const std::string& part) const;

    // Level views built by the factory, in order, and what the presenter was asked to show.
    std::deque<FakePassView> builtViews;
    std::vector<std::string> presented;
    bool viewsCanBeBuilt = true;
    std::vector<std::string> logLines;

private:
    std::string m_dir;
};

}  // namespace modeltest
