// The desktop binary played from the title by a script, then started again on the same data
// dir: what the player did is in the analytics record, and the profile survives the restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct BinaryRun {
    int rc = -1;
    std::string out;
};

BinaryRun glimmer(const std::string& dataDir, const std::string& args) {
    std::string cmd = std::string(GD_BINARY_DIR) +
                      "/glimmer-dash --headless --offline --lang en --data-dir " + dataDir + " " + args +
                      " 2>/dev/null";
    BinaryRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The "kind" and "level" of every analytics line, in order ("level_start pass_1" ...).
std::vector<std::string> levelRecords(const std::string& dataDir) {
    std::ifstream in(dataDir + "/analytics.jsonl");
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        auto field = [&line](const std::string& name) {
            size_t at = line.find("\"" + name + "\":\"");
            if (at == std::string::npos) return std::string();
            at += name.size() + 4;
            return line.substr(at, line.find('"', at) - at);
        };
        std::string kind = field("kind");
        if (kind.rfind("level_", 0) == 0) out.push_back(kind + " " + field("level"));
    }
    return out;
}

class FullRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/gd-full-run-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string m_dir;
};

TEST_F(FullRunTest, FromTheTitleIntoLevelOneAndBackAndTheProfileSurvivesARestart) {
    BinaryRun first = glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/full_run.txt");
    ASSERT_EQ(first.rc, 0) << first.out;
    // Leaving a level from the pause panel gives the attempt up.
    EXPECT_EQ(levelRecords(m_dir), (std::vector<std::string>{"level_start pass_1", "level_fail pass_1"}));

    BinaryRun before = glimmer(m_dir, "--print-profile");
    ASSERT_EQ(before.rc, 0);
    EXPECT_NE(before.out.find("stones 15"), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("level 1 open"), std::string::npos) << before.out;

    // Started again: the loading picture, then the title over the map; nothing is lost.
    std::string shot = m_dir + "/restart.png";
    BinaryRun again = glimmer(m_dir, "--frames 120 --screenshot " + shot);
    ASSERT_EQ(again.rc, 0);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    BinaryRun after = glimmer(m_dir, "--print-profile");
    EXPECT_EQ(after.out, before.out);
}

TEST_F(FullRunTest, TheWholeRoadByInputAloneAndBothLevelsWonAfterARestart) {
    // Level 1 with its tutorial, Next, level 2 lost, a paid revival, level 2 won, Home.
    BinaryRun first = glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/whole_road.txt");
    ASSERT_EQ(first.rc, 0) << first.out;
    // The revival reports the level as started again.
    EXPECT_EQ(levelRecords(m_dir),
              (std::vector<std::string>{"level_start pass_1", "level_finish pass_1", "level_start pass_2",
                                        "level_fail pass_2", "level_start pass_2", "level_finish pass_2"}));
    std::ifstream record(m_dir + "/analytics.jsonl");
    std::stringstream all;
    all << record.rdbuf();
    EXPECT_NE(all.str().find("\"kind\":\"buy\",\"item\":\"relive\",\"amount\":1,\"price\":2"),
              std::string::npos);
    // Each first win with 3 stars is a record.
    for (const char* level : {"pass_1", "pass_2"})
        EXPECT_NE(all.str().find(std::string("\"name\":\"three_star_break_record_pass\",\"label\":\"") +
                                 level + "\""),
                  std::string::npos)
            << level;

    // 15 stones less the 2 of the revival; both routes take 5 coins and 3 stars, and each
    // first 3-star win adds the record's 10 coins.
    BinaryRun before = glimmer(m_dir, "--print-profile");
    ASSERT_EQ(before.rc, 0);
    EXPECT_NE(before.out.find("coins 30 stones 13 stars 6 "), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("level 1 won stars 3 "), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("level 2 won stars 3 "), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("level 3 open"), std::string::npos) << before.out;

    // Started again and through the title to the map: nothing earned is lost.
    std::string shot = m_dir + "/map-after-restart.png";
    BinaryRun again =
        glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/title_start.txt --screenshot " + shot);
    ASSERT_EQ(again.rc, 0);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    EXPECT_EQ(glimmer(m_dir, "--print-profile").out, before.out);
}

// Keys alone, through the desktop host's own event pump: the key focus carries the title, the
// map, the start panel, the win panel and the pause panel; the arrows steer, Escape pauses.
TEST_F(FullRunTest, TheWholeRoadByKeysAloneToLevelTwoAndBackToTheMap) {
    BinaryRun run = glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/whole_road_keys.txt");
    ASSERT_EQ(run.rc, 0) << run.out;
    // Level 1 won, Next, level 2 given up from its pause panel's Home.
    EXPECT_EQ(levelRecords(m_dir), (std::vector<std::string>{"level_start pass_1", "level_finish pass_1",
                                                             "level_start pass_2", "level_fail pass_2"}));
    std::ifstream record(m_dir + "/analytics.jsonl");
    std::stringstream all;
    all << record.rdbuf();
    // Home went back to the map (it comes on stage a second time).
    const std::string map = "\"kind\":\"page_begin\",\"page\":\"PassManageScene\"";
    size_t first = all.str().find(map);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(all.str().find(map, first + 1), std::string::npos) << all.str();
    BinaryRun profile = glimmer(m_dir, "--print-profile");
    EXPECT_NE(profile.out.find("level 1 won stars 3 "), std::string::npos) << profile.out;
    EXPECT_NE(profile.out.find("level 2 open"), std::string::npos) << profile.out;
}

// A gamepad alone: A, the d-pad, the left stick (with its dead zone), Start and B.
TEST_F(FullRunTest, AGamepadAloneCarriesTheRoadToLevelTwo) {
    BinaryRun run = glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/whole_road_pad.txt");
    ASSERT_EQ(run.rc, 0) << run.out;
    EXPECT_EQ(levelRecords(m_dir),
              (std::vector<std::string>{"level_start pass_1", "level_finish pass_1", "level_start pass_2"}));
    BinaryRun profile = glimmer(m_dir, "--print-profile");
    EXPECT_NE(profile.out.find("level 1 won stars 3 "), std::string::npos) << profile.out;
}

// A script naming a key or a button that does not exist is refused before the game starts.
TEST_F(FullRunTest, AnUnknownKeyOrButtonInAScriptIsRefused) {
    for (const char* line : {"10 key nosuchkey\n", "10 pad z\n", "10 key return sideways\n"}) {
        std::string script = m_dir + "/bad.txt";
        std::ofstream(script) << line;
        BinaryRun run = glimmer(m_dir, "--replay " + script);
        EXPECT_EQ(run.rc, 2) << line;
    }
}

TEST_F(FullRunTest, APauseOrBackOnceALevelHasEndedLeavesTheWholeRoadAsItWas) {
    std::string plainDir = m_dir + "/plain";
    std::filesystem::create_directories(plainDir);
    ASSERT_EQ(glimmer(plainDir, "--replay " GD_TEST_FIXTURES "/screens/whole_road.txt").rc, 0);
    const std::string plain = glimmer(plainDir, "--print-profile").out;
    ASSERT_NE(plain.find("level 2 won stars 3 "), std::string::npos) << plain;
    // Each script is the whole road with one extra input at a moment the level has already ended.
    const char* const variants[] = {
        "whole_road_pause_after_death.txt",   // the pause button two frames after the level-2 death
        "whole_road_back_while_winning.txt",  // Back during level 1's exit sequence
    };
    for (const char* script : variants) {
        std::string dir = m_dir + "/" + script;
        std::filesystem::create_directories(dir);
        BinaryRun run = glimmer(dir, std::string("--replay " GD_TEST_FIXTURES "/screens/") + script);
        ASSERT_EQ(run.rc, 0) << script << "\n" << run.out;
        EXPECT_EQ(levelRecords(dir), levelRecords(plainDir)) << script;
        EXPECT_EQ(glimmer(dir, "--print-profile").out, plain)
            << script << ": level 2 won as on the plain road";
    }
}

// A remote relive price below 1 (a tampered or mistyped server) must not pay the player: the
// revival of the whole road costs the default 2 stones, never "-1000" (15 + 1000 stones).
TEST_F(FullRunTest, ANegativeRelivePriceFromTheRemoteParametersCostsTheDefault) {
    std::ofstream(m_dir + "/remote_params.txt") << "reliveStones = -1000\nskipStones = -5\n";
    BinaryRun first = glimmer(m_dir, "--replay " GD_TEST_FIXTURES "/screens/whole_road.txt");
    ASSERT_EQ(first.rc, 0) << first.out;
    std::ifstream record(m_dir + "/analytics.jsonl");
    std::stringstream all;
    all << record.rdbuf();
    EXPECT_NE(all.str().find("\"kind\":\"buy\",\"item\":\"relive\",\"amount\":1,\"price\":2"),
              std::string::npos)
        << all.str();
    EXPECT_EQ(all.str().find("\"price\":-"), std::string::npos) << all.str();
    BinaryRun profile = glimmer(m_dir, "--print-profile");
    EXPECT_NE(profile.out.find("coins 30 stones 13 stars 6 "), std::string::npos) << profile.out;
}

}  // namespace
