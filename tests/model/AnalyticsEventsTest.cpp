// What the models report to analytics: replays and retries by whether the level was won, and
// each skill use with its item label and price.
#include <gtest/gtest.h>

#include <fstream>

#include "ModelTestSupport.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"

namespace {

// Drives the level roster and the skills, then compares the analytics file with the exact records
// expected. SetUp starts a session on top of the model fixture, and TearDown stops it before the
// fixture is taken down. records() reads the file back as text, so the order of events and the
// order of fields within a record both count.
class AnalyticsEventsTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Analytics::getInstance()->start("0123456789abcdef01234567", "test");
    }
    void TearDown() override {
        Analytics::getInstance()->stop();
        ModelTest::TearDown();
    }
    // The records written since the session started, without their times.
    std::vector<std::string> records() {
        Analytics::getInstance()->update(0);
        std::ifstream in(dataDir() + "/analytics.jsonl");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            auto kind = line.find("\"kind\":");
            // The start record is left out. The text is cut from "kind" onwards and loses its last
            // character, the closing brace, which leaves only the fields that follow the time.
            if (kind != std::string::npos && line.find("\"kind\":\"start\"") == std::string::npos)
                out.push_back(line.substr(kind, line.size() - kind - 1));
        }
        return out;
    }
};

TEST_F(AnalyticsEventsTest, ReplaysAndRetriesAreToldApartByAnEarlierWin) {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    roster->challengePass(1);  // never won: a first try is no replay
    roster->retryPass(1);
    // Marking the level as won changes what the same calls report: the retry before it gives
    // retry_pass_after_failed, while the start and the retry after it both give retry_pass. Four
    // calls therefore leave three records.
    roster->getPassModel(1)->passPass();
    roster->challengePass(1);
    roster->retryPass(1);
    EXPECT_EQ(records(), (std::vector<std::string>{
                             R"("kind":"event","name":"retry_pass_after_failed","label":"pass_1")",
                             R"("kind":"event","name":"retry_pass","label":"pass_1")",
                             R"("kind":"event","name":"retry_pass","label":"pass_1")",
                         }));
}

TEST_F(AnalyticsEventsTest, EachSkillUseIsAnEventAndAnItemUse) {
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    // Buying comes first so that there is something to use; the purchases themselves leave no
    // record in the list below.
    skills->purchaseSkill(202, 1);
    skills->purchaseSkill(301, 1);
    skills->useSkill(202);
    skills->useSkill(301);
    EXPECT_EQ(records(), (std::vector<std::string>{
                             R"("kind":"event","name":"use_stop_skill")",
                             R"("kind":"use","item":"stop_level2","amount":1,"price":3)",
                             R"("kind":"event","name":"use_hide_skill")",
                             R"("kind":"use","item":"hide_level1","amount":1,"price":3)",
                         }));
}

}  // namespace
