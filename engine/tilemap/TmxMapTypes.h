// The records of a loaded TMX tile map: properties, tilesets, tile layers, object groups and objects.
//
// Object positions are in the map's node space: origin at the map's bottom-left corner, y up.
// An object's x, y is the bottom-left corner of its box in that space:
//   rectangles, ellipses, points, polygons, text:  y = mapPixelHeight - tmxY - height
//   tile objects (with a gid), which Tiled anchors at their bottom-left:  y = mapPixelHeight - tmxY
// x is Tiled's x unchanged. rawX / rawY keep Tiled's own values; polygon points are relative to
// the object's Tiled position with y turned up. Layer and group offsets (also y up) are kept apart
// and not folded into object positions.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

// Flip bits Tiled stores in the top of a global tile id.
constexpr uint32_t kTmxFlipHorizontal = 0x80000000u;
constexpr uint32_t kTmxFlipVertical = 0x40000000u;
constexpr uint32_t kTmxFlipDiagonal = 0x20000000u;
constexpr uint32_t kTmxRotateHex120 = 0x10000000u;
constexpr uint32_t kTmxFlagMask = 0xF0000000u;

// Custom properties by name. Values are kept as Tiled writes them ("true", "12", "#ff00ff00");
// the type ("string", "int", "float", "bool", "color", "file", "object", "class") beside them.
// Members of a class property appear as "property.member".
class TmxProperties {
public:
    bool has(const std::string& name) const { return m_values.count(name) != 0; }
    bool empty() const { return m_values.empty(); }
    size_t size() const { return m_values.size(); }
    std::string getString(const std::string& name, const std::string& def = "") const;
    int getInt(const std::string& name, int def = 0) const;
    float getFloat(const std::string& name, float def = 0) const;
    bool getBool(const std::string& name, bool def = false) const;
    std::string typeOf(const std::string& name) const;
    const std::map<std::string, std::string>& values() const { return m_values; }

    void set(const std::string& name, const std::string& value, const std::string& type = "string");

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_types;
};

struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    std::string sourcePath;  // full path of the external .tsx, "" when embedded
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0, columns = 0;
    int spacing = 0, margin = 0;
    Vec2 tileOffset;
    std::string imagePath;  // resolved relative to the .tsx or the map; "" for an image collection
    int imageWidth = 0, imageHeight = 0;
    std::map<int, TmxProperties> tileProperties;  // by local tile id
    std::map<int, std::string> tileImages;        // image collections: local id -> resolved path

    bool containsGid(uint32_t gid) const;
    // Pixel rectangle of a local tile in the image, top-left origin.
    Rect rectForLocalId(int localId) const;
};

struct TmxLayer {
    int id = 0;
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1;
    Vec2 offset;
    TmxProperties properties;
    std::vector<uint32_t> gids;  // width * height, row by row from the top, flip bits masked off
    std::vector<uint8_t> flips;  // the matching flip bits, shifted down by 28

    // 0 outside the layer. col from the left, row from the top.
    uint32_t gidAt(int col, int row) const;
    // The flip bits of the cell (kTmxFlip* values), 0 outside the layer.
    uint32_t flagsAt(int col, int row) const;
};

enum class TmxObjectShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text, Tile };

struct TmxObject {
    int id = 0;
    std::string name, type;
    float x = 0, y = 0;  // node space, see the top of this file
    float width = 0, height = 0;
    float rotation = 0;
    float rawX = 0, rawY = 0;
    uint32_t gid = 0;    // tile objects: flip bits masked off
    uint32_t flags = 0;  // their flip bits
    bool visible = true;
    TmxObjectShape shape = TmxObjectShape::Rectangle;
    std::vector<Vec2> points;
    TmxProperties properties;
};

struct TmxObjectGroup {
    int id = 0;
    std::string name;
    bool visible = true;
    float opacity = 1;
    Vec2 offset;
    TmxProperties properties;
    std::vector<TmxObject> objects;  // in file order

    const TmxObject* objectNamed(const std::string& objectName) const;
};

}  // namespace eng
