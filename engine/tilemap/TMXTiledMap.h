// The tile-map node: an orthogonal TMX map with its tile layers as children (z = the layer's index
// in the file, each drawn from one cached texture), tile and map sizes, tile properties by gid and
// the object groups (objects in the map's node space, origin bottom-left, y up).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMapLayer.h"
#include "engine/tilemap/TmxMap.h"

namespace eng {

class TMXTiledMap : public Node {
public:
    // Null for a missing or broken map, with the reason logged and kept in getLastError().
    static TMXTiledMap* create(const std::string& tmxFile);
    bool init(const std::string& tmxFile);
    static const std::string& getLastError();

    // In tiles and in pixels per tile.
    Size getMapSize() const { return m_map->getMapSize(); }
    Size getTileSize() const { return m_map->getTileSize(); }

    // Null when the map has no tile layer of that name.
    TMXLayer* layerNamed(const std::string& name) const;
    const std::vector<RefPtr<TMXLayer>>& getLayers() const { return m_layers; }
    // Null when the tile has no properties; flip bits are ignored.
    const TmxProperties* propertiesForGID(uint32_t gid) const { return m_map->propertiesForGid(gid); }
    const TmxProperties& getProperties() const { return m_map->getProperties(); }

    // Null when the map has no object group of that name.
    const TmxObjectGroup* objectGroupNamed(const std::string& name) const {
        return m_map->objectGroupNamed(name);
    }
    const std::vector<TmxObjectGroup>& getObjectGroups() const { return m_map->getObjectGroups(); }
    // An object as a dictionary: "x", "y", "width", "height", "name", "type" and its custom properties.
    static TmxProperties objectDictionary(const TmxObject& object);

    const TmxMap& getMapInfo() const { return *m_map; }

private:
    std::shared_ptr<const TmxMap> m_map;
    std::vector<RefPtr<TMXLayer>> m_layers;  // the layer children, in file order
};

}  // namespace eng
