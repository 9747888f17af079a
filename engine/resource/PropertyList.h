// Property lists (the XML plist format) read into a small value tree, and sprite sheets read from them:
// the texture file and every frame's rectangle, rotation, offset and original size.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

struct PlistValue {
    enum class Type { None, Dict, Array, String, Integer, Real, Bool };
    Type type = Type::None;
    std::string text;  // string, date and data (still base64) values; the key text of integers and reals
    long long integer = 0;
    double real = 0;
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;  // in file order
    std::vector<PlistValue> array;

    // The member of a dict under key, or nullptr.
    const PlistValue* get(const std::string& key) const;
    // Lenient reads: numbers from integers, reals, bools and numeric strings; def otherwise.
    double asNumber(double def = 0) const;
    bool asBool(bool def = false) const;
    std::string asString() const;
};

// Parses a whole plist document; false and a log line naming the file when it is not one.
bool parsePropertyList(const std::string& fullPath, PlistValue& out);
bool parsePropertyListBuffer(const char* data, size_t len, const std::string& name, PlistValue& out);

// One frame of a sprite sheet. `rect` is in texture pixels, top-left origin; its size is the frame's
// upright size, so a rotated frame (stored turned 90 degrees clockwise) covers rect.size.height x
// rect.size.width pixels of the texture from rect.origin. `offset` is the trimmed image's centre
// relative to the original image's centre, y up; `originalSize` is the untrimmed size.
struct SpriteFrameDef {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SheetInfo {
    std::string texturePath;  // resolved relative to the plist
    std::vector<SpriteFrameDef> frames;
};

// Reads a sprite sheet (plist formats 0 to 3). False and a log line naming the file on a bad sheet.
bool loadSpriteSheet(const std::string& plistFullPath, SheetInfo& out);
bool parseSpriteSheet(const PlistValue& root, const std::string& plistFullPath, SheetInfo& out);

// "{x,y}" and "{{x,y},{w,h}}" as the sheets write them; false unless exactly that many numbers.
bool parsePlistVec2(const std::string& s, Vec2& out);
bool parsePlistSize(const std::string& s, Size& out);
bool parsePlistRect(const std::string& s, Rect& out);

}  // namespace eng
