// Per-frame positions for frame animations, read from an offsets file: binary, little-endian;
// byte 0 unused, byte 1 the record count N, then N records of (int16 x, int16 y) in pixels.
// Pixels become points through the content scale factor. Files are made with at most 64
// records; longer ones are read whole.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// The positions of a file's records in order. A missing or unreadable file gives an empty list,
// a cut-off file its complete records; both with a log line naming the file.
std::vector<eng::Vec2> readFrameOffsets(const std::string& fileName);

// Parses the bytes of an offsets file; `name` only labels log lines.
std::vector<eng::Vec2> parseFrameOffsets(const std::string& bytes, const std::string& name);

// Frame i's position, (0, 0) for frames the list does not cover.
eng::Vec2 frameOffsetAt(const std::vector<eng::Vec2>& offsets, size_t i);
