// Reading offsets files: little-endian signed records, short files and missing files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "action/FrameOffsets.h"
#include "support/EngineFixture.h"

namespace {
// Offsets data is parsed from strings held in memory and from a real file, and the resulting
// vectors are compared. The helper bytes() narrows each int to one char, so a case can spell out
// its header and its records byte by byte.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}
}  // namespace

TEST(FrameOffsets, ParsesLittleEndianSignedRecords) {
    struct Case {
        std::string name;
        std::string data;
        std::vector<eng::Vec2> expected;
    };
    // Each coordinate is two bytes, low byte first: fb ff is -5, 00 01 is 256 and 01 80 is -32767.
    // The cut-off case announces three records but has six bytes after the header, enough for one
    // record of four.
    const Case cases[] = {
        {"two records",
         bytes({0x7f, 2, 10, 0, 0xfb, 0xff, 0x00, 0x01, 0x01, 0x80}),
         {{10, -5}, {256, -32767}}},
        {"byte 0 is not read", bytes({0xff, 1, 0xff, 0x7f, 0, 0x80}), {{32767, -32768}}},
        {"no records", bytes({0, 0}), {}},
        {"cut-off file keeps the complete records", bytes({0, 3, 1, 0, 2, 0, 3, 0}), {{1, 2}}},
        {"no header", bytes({0}), {}},
        {"bytes past the records are ignored", bytes({0, 1, 4, 0, 5, 0, 9, 9, 9}), {{4, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = parseFrameOffsets(c.data, c.name);
        // The sizes must agree before the loop, which indexes both vectors.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.expected[i]);
    }
}

TEST(FrameOffsets, ReadsAFileAndFallsBackToTheOriginForFramesItLacks) {
    std::string path = std::string(GD_BINARY_DIR) + "/frame_offsets_test.bin";
    {
        // The inner block closes the stream, so the data is on disk before it is read back.
        std::ofstream out(path, std::ios::binary);
        out << bytes({0, 2, 1, 0, 2, 0, 0xfd, 0xff, 4, 0});
    }
    auto offsets = readFrameOffsets(path);
    std::remove(path.c_str());
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(frameOffsetAt(offsets, 1), eng::Vec2(-3, 4));
    // Index 2 is one past the two records, so the result is the origin.
    EXPECT_EQ(frameOffsetAt(offsets, 2), eng::Vec2());
    EXPECT_TRUE(readFrameOffsets(path).empty());  // gone now: logged, no offsets
}
