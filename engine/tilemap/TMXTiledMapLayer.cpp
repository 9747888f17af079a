/*
 * Draws a tile layer as one quad from a texture baked once or, failing that, tile by tile. init()
 * takes size, place and opacity from the map record and bakes if a renderer exists; otherwise the
 * first draw() tries. Both ways run through drawTiles(), which walks the cells, gets the texture
 * from textureFor() and hands the renderer a quad for each tile that has one.
 */
#include "engine/tilemap/TMXTiledMapLayer.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"

namespace eng {

TMXLayer* TMXLayer::create(std::shared_ptr<const TmxMap> map, size_t layerIndex) {
    return createAutoreleased<TMXLayer>(std::move(map), layerIndex);
}

bool TMXLayer::init(std::shared_ptr<const TmxMap> map, size_t layerIndex) {
    if (!map || layerIndex >= map->getLayers().size()) return false;
    m_map = std::move(map);
    // This points into the map's own layer list, so the layer holds m_map to keep it alive. The
    // argument is empty after the move above.
    m_layer = &m_map->getLayers()[layerIndex];
    setName(m_layer->name);
    setContentSize(Size(static_cast<float>(m_layer->width * m_map->getTileWidth()),
                        static_cast<float>(m_layer->height * m_map->getTileHeight())));
    setPosition(m_layer->offset);
    setVisible(m_layer->visible);
    // Clamped, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.
    setOpacity(static_cast<uint8_t>(std::clamp(m_layer->opacity, 0.0f, 1.0f) * 255.0f + 0.5f));
    // bake() counts as tried even without a renderer, so calling it too early would stop draw()
    // from trying later.
    if (Director::getInstance()->getRenderer()) bake();
    return true;
}

Texture2D* TMXLayer::getCachedTexture() const {
    return m_cache ? m_cache->getTexture() : nullptr;
}

// A tileset has either one image for all its tiles, where the local id picks a rectangle, or an
// image per tile, used whole. rect is set only when a texture is returned.
Texture2D* TMXLayer::textureFor(const TmxTileset& ts, uint32_t localId, Rect& rect) {
    std::string path = ts.imagePath;
    if (path.empty()) {
        auto it = ts.tileImages.find(static_cast<int>(localId));
        if (it == ts.tileImages.end()) return nullptr;
        path = it->second;
    }
    Texture2D* tex = FileUtils::getInstance().findFullPath(path).empty()
                         ? nullptr
                         : TextureCache::getInstance().addImage(path);
    if (!tex) {
        // Tile-by-tile drawing comes here again every frame, so a path is logged once per layer.
        if (std::find(m_missing.begin(), m_missing.end(), path) == m_missing.end()) {
            m_missing.push_back(path);
            logLine("tile map \"%s\": tileset image \"%s\" cannot be loaded; its tiles stay empty",
                    m_map->getPath().c_str(), path.c_str());
        }
        return nullptr;
    }
    rect = ts.imagePath.empty() ? Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height)
                                : ts.rectForLocalId(static_cast<int>(localId));
    return tex;
}

void TMXLayer::drawTiles(Renderer& r, const Affine& layerToTarget, Color3B color, uint8_t opacity) {
    const float tw = static_cast<float>(m_map->getTileWidth()),
                th = static_cast<float>(m_map->getTileHeight());
    for (int row = 0; row < m_layer->height; ++row) {
        for (int col = 0; col < m_layer->width; ++col) {
            uint32_t gid = m_layer->gidAt(col, row);
            if (gid == 0) continue;
            const TmxTileset* ts = m_map->tilesetForGid(gid);
            if (!ts) continue;
            QuadDesc q;
            q.texture = textureFor(*ts, gid - ts->firstGid, q.texRect);
            if (!q.texture) continue;
            // Tiles taller or wider than the grid grow up and right from the cell's lower-left corner.
            float x = col * tw + ts->tileOffset.x;
            // Rows count from the top but y points up: with 3 rows of 32-pixel tiles, row 0 starts
            // at y = 64 before the offset.
            float y = (m_layer->height - 1 - row) * th + ts->tileOffset.y;
            q.local = Rect(x, y, q.texRect.size.width, q.texRect.size.height);
            uint32_t flags = m_layer->flagsAt(col, row);
            bool h = (flags & kTmxFlipHorizontal) != 0, v = (flags & kTmxFlipVertical) != 0;
            q.transform = layerToTarget;
            q.color = color;
            q.opacity = opacity;
            q.flipX = h;
            q.flipY = v;
            if (flags & kTmxFlipDiagonal) {
                // Tiled mirrors on the tile's top-left to bottom-right diagonal first, then flips. We
                // flip the image first and mirror last, and a flip before the mirror is the other
                // axis' flip after it: so the two flips trade places.
                q.flipX = v;
                q.flipY = h;
                // Maps (px, py) to (x + y + w - py, x + y + w - px). For a 32 by 32 tile at (0,
                // 0), the corners (0, 32) and (32, 0) stay put while (0, 0) and (32, 32) trade
                // places.
                Affine d;
                d.a = 0;
                d.b = -1;
                d.c = -1;
                d.d = 0;
                d.tx = d.ty = x + y + q.local.size.width;
                q.transform = layerToTarget * d;
            }
            r.drawQuad(q);
        }
    }
}

bool TMXLayer::bake() {
    // Set before anything can fail, so draw() does not retry on every frame.
    m_bakeTried = true;
    Renderer* r = Director::getInstance()->getRenderer();
    if (!r) return false;
    const Size& s = getContentSize();
    if (s.width <= 0 || s.height <= 0) return false;
    RenderTexture* rt = RenderTexture::create(s.width, s.height);
    if (!rt || !rt->begin()) {
        logLine("tile map \"%s\": layer \"%s\" is drawn tile by tile (no cached texture)",
                m_map->getPath().c_str(), m_layer->name.c_str());
        return false;
    }
    // The identity transform keeps the tiles in layer space; draw() applies the node's transform
    // to the finished quad.
    drawTiles(*r, Affine::identity(), Color3B::white(), 255);
    rt->end();
    m_cache = rt;
    return true;
}

void TMXLayer::draw(Renderer& r, const Affine& nodeToWorld) {
    if (!m_cache && !m_bakeTried) bake();
    if (!m_cache) {
        drawTiles(r, nodeToWorld, m_color, m_opacity);
        return;
    }
    QuadDesc q;
    q.texture = m_cache->getTexture();
    // Tiles were baked white; the layer's own colour and opacity apply here.
    q.texRect = Rect(0, 0, static_cast<float>(m_cache->getPixelsWide()),
                     static_cast<float>(m_cache->getPixelsHigh()));
    q.local = q.texRect;
    q.transform = nodeToWorld;
    q.color = m_color;
    q.opacity = m_opacity;
    r.drawQuad(q);
}

}  // namespace eng
