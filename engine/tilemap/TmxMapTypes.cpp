/*
 * Answers lookups on the loaded map records: properties by name, the gids a tileset covers, a
 * tile's place in its image, and the gid or flip bits of a layer cell. Missing names and cells
 * outside a layer give a default instead of an error.
 */
#include <cstdlib>

#include "engine/tilemap/TmxMapTypes.h"

namespace eng {

std::string TmxProperties::getString(const std::string& name, const std::string& def) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? def : it->second;
}

// The default is only for a missing name. Text that does not start with a number gives 0, and
// "12px" gives 12.
int TmxProperties::getInt(const std::string& name, int def) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return def;
    return static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

float TmxProperties::getFloat(const std::string& name, float def) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return def;
    return std::strtof(it->second.c_str(), nullptr);
}

bool TmxProperties::getBool(const std::string& name, bool def) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return def;
    return it->second == "true";
}

std::string TmxProperties::typeOf(const std::string& name) const {
    auto it = m_types.find(name);
    return it == m_types.end() ? "" : it->second;
}

void TmxProperties::set(const std::string& name, const std::string& value, const std::string& type) {
    m_values[name] = value;
    m_types[name] = type;
}

// Expects the flip bits masked off. With firstGid 10 and tileCount 4 it accepts 10 to 13. An image
// collection may have gaps in its ids, so there the id is looked up instead.
bool TmxTileset::containsGid(uint32_t gid) const {
    if (gid < firstGid) return false;
    uint32_t local = gid - firstGid;
    if (imagePath.empty() && !tileImages.empty()) return tileImages.count(static_cast<int>(local)) != 0;
    return local < static_cast<uint32_t>(tileCount);
}

// With 4 columns, 32-pixel tiles, spacing 2 and margin 1, id 6 is column 2, row 1, at x = 1 + 2 *
// 34 = 69, y = 35. Negative ids count as 0.
Rect TmxTileset::rectForLocalId(int localId) const {
    long long cols = columns > 0 ? columns : 1;
    long long id = localId > 0 ? localId : 0;
    long long col = id % cols, row = id / cols;
    return Rect(static_cast<float>(margin + col * (tileWidth + spacing)),
                static_cast<float>(margin + row * (tileHeight + spacing)), static_cast<float>(tileWidth),
                static_cast<float>(tileHeight));
}

uint32_t TmxLayer::gidAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= width || row >= height) return 0;
    size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
    return i < gids.size() ? gids[i] : 0;
}

uint32_t TmxLayer::flagsAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= width || row >= height) return 0;
    size_t i = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
    // Widened before the shift: a stored 8 becomes 0x80000000, the horizontal flip.
    return i < flips.size() ? static_cast<uint32_t>(flips[i]) << 28 : 0;
}

const TmxObject* TmxObjectGroup::objectNamed(const std::string& objectName) const {
    for (auto& o : objects)
        if (o.name == objectName) return &o;
    return nullptr;
}

}  // namespace eng
