/*
 * Runs one analytics session from start to stop and reads the written file back line by line, so
 * that the checks apply to what is really on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resource/FileUtils.h"
#include "platform/Analytics.h"

TEST(Analytics, EachCallIsOneJsonLineAndTheKeyIsNeverWritten) {
    std::string dir = std::string(GD_BINARY_DIR) + "/test-data/analytics/";
    eng::makeDirectories(dir);
    // Lines left by an earlier run must not be counted with those of this one.
    std::remove((dir + "analytics.jsonl").c_str());
    eng::FileUtils::getInstance().setWritablePath(dir);
    Analytics* a = Analytics::getInstance();
    const std::string key = "0123456789abcdef01234567";
    a->start(key, "desktop");
    a->beginPage("PassViewScene");
    a->startLevel("pass_3");
    // Quotes and a line break in the label: written as they are, the break would split this event
    // over two lines and spoil the count below.
    a->event("retry_pass", "pass_\"3\"\n");
    a->buy("relive", 1, 5);
    a->bonus(2, 1);
    a->stop();

    std::ifstream in(dir + "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find("\"kind\":\"start\",\"channel\":\"desktop\""), std::string::npos);
    EXPECT_NE(lines[3].find("\"label\":\"pass_\\\"3\\\"\\n\""), std::string::npos);
    EXPECT_NE(lines[4].find("\"item\":\"relive\",\"amount\":1,\"price\":5"), std::string::npos);
    for (auto& l : lines) {
        EXPECT_EQ(l.find(key), std::string::npos);
        EXPECT_EQ(l.front(), '{');
        EXPECT_EQ(l.back(), '}');
    }
}
