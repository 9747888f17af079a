// One tile layer of a tile-map node. Its tiles are rendered once into one cached texture and the
// layer draws that texture (one quad) every frame; if no such texture can be made it draws tile by
// tile instead. Cells are addressed col from the left, row from the top; gid 0 is an empty cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TmxMap.h"

namespace eng {

class RenderTexture;
class Texture2D;

class TMXLayer : public Node {
public:
    static TMXLayer* create(std::shared_ptr<const TmxMap> map, size_t layerIndex);
    bool init(std::shared_ptr<const TmxMap> map, size_t layerIndex);

    // Flip bits masked; 0 for an empty cell or one outside the layer.
    uint32_t tileGIDAt(int col, int row) const { return m_layer->gidAt(col, row); }
    uint32_t tileGIDAt(const Vec2& cell) const {
        return tileGIDAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    // The cell's flip bits (kTmxFlip*).
    uint32_t tileFlagsAt(int col, int row) const { return m_layer->flagsAt(col, row); }
    const std::string& getLayerName() const { return m_layer->name; }
    Size getMapTileSize() const { return m_map->getTileSize(); }
    const TmxProperties& getProperties() const { return m_layer->properties; }
    // Null when the tile has no properties.
    const TmxProperties* propertiesForGID(uint32_t gid) const { return m_map->propertiesForGid(gid); }

    // Whether the tiles sit in one cached texture (made on first need), and that texture.
    bool isCached() const { return m_cache != nullptr; }
    Texture2D* getCachedTexture() const;
    // Renders the tiles into the cached texture now; false when it cannot be made.
    bool bake();

    void draw(Renderer& r, const Affine& nodeToWorld) override;

private:
    void drawTiles(Renderer& r, const Affine& layerToTarget, Color3B color, uint8_t opacity);
    Texture2D* textureFor(const TmxTileset& ts, uint32_t localId, Rect& rect);

    std::shared_ptr<const TmxMap> m_map;
    const TmxLayer* m_layer = nullptr;
    RefPtr<RenderTexture> m_cache;
    bool m_bakeTried = false;
    std::vector<std::string> m_missing;  // images already reported missing
};

}  // namespace eng
