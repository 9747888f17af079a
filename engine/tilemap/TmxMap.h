// An orthogonal TMX tile map as Tiled saves it, loaded into plain records (no drawing here).
// Tile data in CSV, XML, base64, base64+zlib and base64+gzip; embedded and external (.tsx) tilesets;
// a whole map file may be gzip-compressed (.tmx.gz). Tilesets of old files without tilecount or
// columns take them from their image's size.
// A malformed map fails to load with a message naming the file, the line and what is wrong, and
// nothing is ever read outside the data the file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tilemap/TmxMapTypes.h"

namespace eng {

struct XmlElement;

class TmxMap {
public:
    // Loads from a full path; false with getError() set and one log line on a broken map.
    bool loadFile(const std::string& fullPath);
    // Loads a document held in memory; mapPath is where relative tileset and image names start.
    bool loadBuffer(const char* data, size_t len, const std::string& mapPath);
    const std::string& getError() const { return m_error; }

    int getWidth() const { return m_width; }  // in tiles
    int getHeight() const { return m_height; }
    int getTileWidth() const { return m_tileWidth; }  // in pixels
    int getTileHeight() const { return m_tileHeight; }
    Size getMapSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    Size getTileSize() const {
        return Size(static_cast<float>(m_tileWidth), static_cast<float>(m_tileHeight));
    }
    // Width and height in pixels.
    Size getContentSize() const {
        return Size(static_cast<float>(m_width * m_tileWidth), static_cast<float>(m_height * m_tileHeight));
    }
    const std::string& getPath() const { return m_path; }
    const std::string& getOrientation() const { return m_orientation; }

    const TmxProperties& getProperties() const { return m_properties; }
    const std::vector<TmxTileset>& getTilesets() const { return m_tilesets; }
    const std::vector<TmxLayer>& getLayers() const { return m_layers; }  // in file order
    const std::vector<TmxObjectGroup>& getObjectGroups() const { return m_objectGroups; }

    const TmxLayer* layerNamed(const std::string& name) const;
    const TmxObjectGroup* objectGroupNamed(const std::string& name) const;

    // Global tile id (flip bits masked) of a cell, 0 for an empty cell, outside bounds or an unknown layer.
    uint32_t gidAt(const std::string& layerName, int col, int row) const;
    uint32_t gidAt(const TmxLayer& layer, int col, int row) const { return layer.gidAt(col, row); }
    // Tile properties of a gid (flip bits are masked here too); nullptr when the tile has none.
    const TmxProperties* propertiesForGid(uint32_t gid) const;
    const TmxTileset* tilesetForGid(uint32_t gid) const;

private:
    bool fail(int line, const std::string& what);
    bool fail(const std::string& file, int line, const std::string& what);
    // The parser's complaint, or the map read from its tree; a map that fails keeps only the error.
    bool readParsed(bool parsed, const XmlElement& root, const std::string& why);
    bool readMap(const XmlElement& root);
    bool readTileset(const XmlElement& e, const std::string& relativeTo);
    bool readTilesetBody(const XmlElement& e, const std::string& file, TmxTileset& ts);
    bool readLayers(const XmlElement& parent);
    bool readLayer(const XmlElement& e);
    bool readObjectGroup(const XmlElement& e);
    bool readObject(const XmlElement& e, const std::string& group, TmxObject& o);
    bool readProperties(const XmlElement& owner, const std::string& file, const std::string& where,
                        TmxProperties& out);
    bool checkGids(const TmxLayer& layer, int line);
    void clear();

    std::string m_path, m_error, m_orientation;
    int m_width = 0, m_height = 0, m_tileWidth = 0, m_tileHeight = 0;
    TmxProperties m_properties;
    std::vector<TmxTileset> m_tilesets;  // sorted by first gid
    std::vector<TmxLayer> m_layers;
    std::vector<TmxObjectGroup> m_objectGroups;
};

// One line each for the map size, the tile size, every tile layer and every object group.
// False (with the reason in `out`) on a broken map.
bool describeMap(const std::string& path, std::string& out);
std::string describeMap(const TmxMap& map);

}  // namespace eng
