// The tile-map node: sizes, layers and their gids, tile properties, objects, the cached layer
// texture, and broken maps.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "render/RenderTest.h"

using namespace eng;

// map.tmx: 4 x 3 tiles of 16 px. "ground" (CSV) is red (gid 1) with two blue cells (gid 3);
// "forehead" (base64 + zlib) holds green (gid 2, accessable "true") and one yellow|cyan tile
// (gid 4, accessable "True") flipped horizontally; object group "object_down" holds one object.
class TileMapTest : public RenderTest {};

// Reads the parsed map back without drawing it. An unknown layer or object group name gives null
// rather than an empty object, so callers have to test the pointer.
TEST_F(TileMapTest, SizesLayersGidsAndProperties) {
    TMXTiledMap* map = TMXTiledMap::create("map.tmx");
    ASSERT_NE(map, nullptr) << TMXTiledMap::getLastError();
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    EXPECT_EQ(map->getContentSize(), Size(64, 48));
    ASSERT_EQ(map->getLayers().size(), 2u);
    EXPECT_EQ(map->layerNamed("ground")->getZOrder(), 0);
    EXPECT_EQ(map->layerNamed("ground")->getParent(), map);
    TMXLayer* fore = map->layerNamed("forehead");
    ASSERT_NE(fore, nullptr);
    EXPECT_EQ(fore->getZOrder(), 1);
    EXPECT_EQ(map->layerNamed("nope"), nullptr);

    struct Cell {
        int col, row;
        uint32_t gid;
    };
    // Rows count from the top of the map. The gid comes back without its flip bits, so the flipped
    // tile at (3, 1) reads as plain 4 and its flag is asked for separately. The last three cells
    // lie just outside the 4 x 3 grid and must give 0, the same answer as an empty cell.
    for (Cell c : {Cell{0, 0, 2},
                   {1, 0, 0},
                   {3, 1, 4},
                   {2, 1, 0},
                   {0, 2, 0},
                   {3, 2, 2},
                   {-1, 0, 0},
                   {4, 0, 0},
                   {0, 3, 0}})
        EXPECT_EQ(fore->tileGIDAt(c.col, c.row), c.gid) << "cell (" << c.col << ", " << c.row << ")";
    EXPECT_EQ(fore->tileFlagsAt(3, 1), kTmxFlipHorizontal);
    EXPECT_EQ(map->layerNamed("ground")->tileGIDAt(1, 1), 3u);

    ASSERT_NE(map->propertiesForGID(2), nullptr);
    EXPECT_EQ(map->propertiesForGID(2)->getString("accessable"), "true");
    // Flip bits are ignored in the lookup, so a raw gid can be passed as it is. A gid without
    // properties gives null.
    EXPECT_EQ(map->propertiesForGID(4 | kTmxFlipHorizontal)->getString("accessable"), "True");
    EXPECT_EQ(map->propertiesForGID(1), nullptr);
    // Compares pointers: the layer hands out the map's own property set, not a copy.
    EXPECT_EQ(fore->propertiesForGID(2), map->propertiesForGID(2));

    const TmxObjectGroup* down = map->objectGroupNamed("object_down");
    ASSERT_NE(down, nullptr);
    ASSERT_EQ(down->objects.size(), 1u);
    TmxProperties crab = TMXTiledMap::objectDictionary(down->objects[0]);
    EXPECT_EQ(crab.getInt("x"), 16);
    EXPECT_EQ(crab.getInt("y"), 0) << "bottom-up: 48 - 32 - 16";
    EXPECT_EQ(crab.getInt("animation_tid"), 7);
    EXPECT_EQ(crab.getInt("move_animation_tid"), 0);
    EXPECT_EQ(map->objectGroupNamed("object_up"), nullptr);
}

TEST_F(TileMapTest, EachLayerDrawsFromOneCachedTexture) {
    TMXTiledMap* map = TMXTiledMap::create("map.tmx");
    ASSERT_NE(map, nullptr);
    // Nothing has been drawn yet, so the textures must exist as soon as create returns. Each spans
    // the whole map, 4 * 16 by 3 * 16, even where the layer has empty cells.
    for (auto& layer : map->getLayers()) {
        ASSERT_TRUE(layer->isCached()) << layer->getLayerName();
        EXPECT_EQ(layer->getCachedTexture()->getContentSize(), Size(64, 48));
    }
    map->setPosition(100, 100);
    scene()->addChild(map);
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawCalls(), 2u) << "one quad per layer";
    // World y grows upward while rows count downward, hence 2 - row. Cell (0, 0) is sampled at x =
    // 108, y = 100 + 32 + 8.5 = 140.5, in the top row.
    auto cell = [this](int col, int row, float dx = 8) {
        return pixelAt(100 + col * 16 + dx, 100 + (2 - row) * 16 + 8.5f);
    };
    EXPECT_TRUE(isColour(cell(0, 0), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(isColour(cell(1, 0), Color4B(255, 0, 0, 255))) << "empty forehead shows the ground";
    EXPECT_TRUE(isColour(cell(2, 1), Color4B(0, 0, 255, 255)));
    // dx 3.5 and 12.5 fall well inside the left and right 8 px halves, away from the seam where
    // the two colours meet.
    EXPECT_TRUE(isColour(cell(3, 1, 3.5f), Color4B(0, 255, 255, 255))) << "flipped: cyan on the left";
    EXPECT_TRUE(isColour(cell(3, 1, 12.5f), Color4B(255, 255, 0, 255)));
    // Just outside the map, which covers x from 100 to 164: the background must show, with no
    // colour spilling over either edge.
    EXPECT_TRUE(isColour(pixelAt(99.5f, 108.5f), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(164.5f, 108.5f), Color4B(0, 0, 0, 255)));
}

// flips.tmx: the yellow|cyan tile mirrored on its diagonal, turned clockwise (diagonal +
// horizontal), turned anticlockwise (diagonal + vertical) and turned half round (both flips).
TEST_F(TileMapTest, FlippedAndTurnedTilesDrawAsTiledShowsThem) {
    TMXTiledMap* map = TMXTiledMap::create("flips.tmx");
    ASSERT_NE(map, nullptr) << TMXTiledMap::getLastError();
    map->setPosition(100, 100);
    scene()->addChild(map);
    frames(1);
    const Color4B yellow(255, 255, 0, 255), cyan(0, 255, 255, 255);
    struct Case {
        const char* what;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // The diagonal mirror applies before the other flips. It swaps x and y, so yellow on the left
    // ends up on top; a horizontal flip then changes nothing, which is why the first two cases
    // look alike. In the other order the clockwise tile would show cyan on top.
    const Case cases[] = {{"diagonal", yellow, yellow, cyan, cyan},
                          {"clockwise", yellow, yellow, cyan, cyan},
                          {"anticlockwise", cyan, cyan, yellow, yellow},
                          {"half round", cyan, yellow, cyan, yellow}};
    for (int col = 0; col < 4; ++col) {
        SCOPED_TRACE(cases[col].what);
        float x0 = 100 + col * 16.0f;
        // The row spans y from 100 to 116, so 112.5 samples the upper half of the tile and 103.5
        // the lower.
        EXPECT_TRUE(isColour(pixelAt(x0 + 3.5f, 112.5f), cases[col].topLeft));
        EXPECT_TRUE(isColour(pixelAt(x0 + 12.5f, 112.5f), cases[col].topRight));
        EXPECT_TRUE(isColour(pixelAt(x0 + 3.5f, 103.5f), cases[col].bottomLeft));
        EXPECT_TRUE(isColour(pixelAt(x0 + 12.5f, 103.5f), cases[col].bottomRight));
    }
}

// A failed load shows in three places: a null map, a text kept by the class because there is no
// map to ask, and at least one log line.
TEST_F(TileMapTest, BrokenMapsGiveNullAndSayWhatIsWrong) {
    struct Case {
        const char* file;
        const char* says;
    };
    for (Case c : {Case{"broken_gid.tmx", "9"},
                   {"broken_nodata.tmx", "data"},
                   {"broken_base64.tmx", "truncated"},
                   {"absent.tmx", "not found"}}) {
        SCOPED_TRACE(c.file);
        // A new capture for each file keeps the lines of an earlier map out of the count.
        CapturedLog log;
        EXPECT_EQ(TMXTiledMap::create(c.file), nullptr);
        const std::string& why = TMXTiledMap::getLastError();
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_GE(log.lines().size(), 1u);
    }
}
