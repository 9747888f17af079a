/*
 * Turns a binary offsets file into a list of positions in points. Reading resolves the path, loads
 * the bytes and hands them to the parser, which trusts the header's count only as far as the data
 * reaches. Failures shorten or empty the list, and lookups past its end give the origin, so
 * callers need no separate error path.
 */
#include "action/FrameOffsets.h"

#include <cstdint>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace {
constexpr size_t kHeaderSize = 2;
constexpr size_t kRecordSize = 4;

int16_t readInt16LE(const std::string& bytes, size_t at) {
    // The cast to uint8_t comes first because char may be signed and would spread its sign bit
    // over the high byte. Bytes FE FF combine to 0xFFFE, which is -2.
    auto lo = static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]));
    auto hi = static_cast<uint16_t>(static_cast<uint8_t>(bytes[at + 1]));
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}
}  // namespace

std::vector<eng::Vec2> parseFrameOffsets(const std::string& bytes, const std::string& name) {
    std::vector<eng::Vec2> out;
    if (bytes.size() < kHeaderSize) {
        eng::logLine("frame offsets \"%s\": no header, no offsets", name.c_str());
        return out;
    }
    size_t count = static_cast<uint8_t>(bytes[1]);
    // Integer division drops a partial last record: 12 bytes leave 10 after the header, so 2
    // complete records, and a header count of 3 is cut to 2.
    size_t complete = (bytes.size() - kHeaderSize) / kRecordSize;
    if (complete < count) {
        eng::logLine("frame offsets \"%s\": %zu of %zu records present", name.c_str(), complete, count);
        count = complete;
    }
    float scale = eng::Director::getInstance()->getContentScaleFactor();
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        size_t at = kHeaderSize + i * kRecordSize;
        // At a scale factor of 2, a stored x of 100 pixels becomes 50 points.
        out.emplace_back(readInt16LE(bytes, at) / scale, readInt16LE(bytes, at + 2) / scale);
    }
    return out;
}

std::vector<eng::Vec2> readFrameOffsets(const std::string& fileName) {
    auto& files = eng::FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fileName);
    std::string bytes;
    if (path.empty() || !files.getFileData(path, bytes)) {
        eng::logLine("frame offsets \"%s\" unreadable: every frame at (0, 0)", fileName.c_str());
        return {};
    }
    return parseFrameOffsets(bytes, fileName);
}

eng::Vec2 frameOffsetAt(const std::vector<eng::Vec2>& offsets, size_t i) {
    return i < offsets.size() ? offsets[i] : eng::Vec2();
}
