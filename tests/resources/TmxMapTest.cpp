/*
 * Loads small Tiled maps from fixture files and from inline text, then compares the resulting
 * TmxMap with known sizes, cells, tilesets, properties and objects, or a failed load with the
 * expected piece of its error. The level_ fixtures hold one 6 x 5 map in several encodings, so
 * kForehead and the same tile ids serve several tests. A test builds its own map, loads it with
 * loadFile or loadBuffer and asserts success before reading, because the layers, tilesets and
 * objects it looks at belong to that map. The gzip reader and describeMap are also called
 * directly, without a TmxMap in the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tilemap/TmxMap.h"
#include "engine/tilemap/TmxMapData.h"
#include "resources/TestHelpers.h"

namespace {

using eng::TmxMap;

// Flip bits share the 32-bit value of a cell with the tile id. The loader splits them: gids holds
// the bare id and flagsAt gives the bits, so the tests or H and V into an id only to see that a
// lookup ignores them.
constexpr uint32_t H = eng::kTmxFlipHorizontal;
constexpr uint32_t V = eng::kTmxFlipVertical;

// The forehead layer every encoding of the fixture holds (see maps/make_maps.py).
const std::vector<uint32_t> kForehead = {
    5, 5, 5, 5, 5, 5,  //
    5, 2, 2, 3, 2, 5,  //
    5, 2, 0, 0, 2, 5,  //
    5, 2, 1, 4, 2, 5,  //
    5, 5, 5, 5, 5, 8,
};

// Serves both to open a fixture and to spell the path a test expects back. The comparisons are of
// plain strings, so a ".." passed in here has to appear unresolved in the loader's result too.
std::string mapPath(const std::string& name) {
    return testres::fixture("maps/" + name);
}

// The parameter is the file name after "level_", so a new encoding of the same map needs only its
// file and one more entry in the list of values.
class EveryEncoding : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryEncoding, LoadsTheSameMapAsTiledSavesIt) {
    TmxMap map;
    // The std::string is needed because the parameter is a const char*, and two C strings cannot
    // be joined with +.
    ASSERT_TRUE(map.loadFile(mapPath(std::string("level_") + GetParam()))) << map.getError();
    EXPECT_EQ(map.getMapSize(), eng::Size(6, 5));
    EXPECT_EQ(map.getTileSize(), eng::Size(32, 32));
    // Map size times tile size: 6 * 32 = 192 wide and 5 * 32 = 160 high.
    EXPECT_EQ(map.getContentSize(), eng::Size(192, 160));
    EXPECT_EQ(map.getProperties().getInt("theme"), 2);
    EXPECT_EQ(map.getProperties().getString("title"), "Sea 1");

    // Stops the test here if the count is wrong, since the lines below index the list directly.
    ASSERT_EQ(map.getLayers().size(), 2u);
    EXPECT_EQ(map.getLayers()[0].name, "back");
    EXPECT_FLOAT_EQ(map.getLayers()[0].opacity, 0.5f);
    EXPECT_EQ(map.getLayers()[0].offset, eng::Vec2(4, -8));
    const eng::TmxLayer* fore = map.layerNamed("forehead");
    ASSERT_NE(fore, nullptr);
    // Cells are stored row by row from the top, without flip bits. Column 1, row 3 is entry 3 * 6
    // + 1 = 19, which is a plain 2 here although the next line finds a horizontal flip on it.
    EXPECT_EQ(fore->gids, kForehead);
    EXPECT_EQ(fore->flagsAt(1, 3), H);
    EXPECT_EQ(fore->flagsAt(3, 3), V);
    EXPECT_EQ(fore->flagsAt(2, 3), 0u);
    EXPECT_EQ(map.gidAt("forehead", 1, 3), 2u);  // flip bit masked off
    // Column 5, row 4 is the last cell of a 6 x 5 layer, so this also shows that both counts start
    // at 0.
    EXPECT_EQ(map.gidAt("back", 5, 4), 1u);
}

// The last is the CSV map gzip-compressed whole, as Tiled saves a .tmx.gz.
INSTANTIATE_TEST_SUITE_P(TmxMap, EveryEncoding,
                         ::testing::Values("csv.tmx", "xml.tmx", "base64.tmx", "zlib.tmx", "gzip.tmx",
                                           "csv.tmx.gz"));

// Old Tiled versions write no tilecount or columns (and the oldest no image size): the image's
// size and the tile size give them, the margin counted on the left and top only.
TEST(TmxMap, TilesetsOfOldFilesTakeTheirCountsFromTheImage) {
    TmxMap map;
    ASSERT_TRUE(map.loadFile(mapPath("level_old.tmx"))) << map.getError();
    ASSERT_EQ(map.getTilesets().size(), 2u);
    const eng::TmxTileset& ground = map.getTilesets()[0];
    EXPECT_EQ(ground.sourcePath, mapPath("old_ground.tsx"));
    EXPECT_EQ(ground.columns, 2);  // 67 px: margin 1, two 32 px tiles, spacing 2, no right margin
    EXPECT_EQ(ground.tileCount, 4);
    // Local id 3 in two columns is column 1, row 1. Each step is a tile plus the spacing, so both
    // x and y are 1 + 1 * (32 + 2) = 35, with y counted downwards from the top of the image.
    EXPECT_EQ(ground.rectForLocalId(3), eng::Rect(35, 35, 32, 32));
    const eng::TmxTileset& walls = map.getTilesets()[1];
    EXPECT_EQ(walls.imageWidth, 64);  // read from old_walls.png itself
    EXPECT_EQ(walls.imageHeight, 64);
    EXPECT_EQ(walls.columns, 2);
    EXPECT_EQ(walls.tileCount, 4);
    // Ids 5 to 8 belong to the four tiles of this tileset, so 8 is its last and 9 has no owner.
    // The addresses can be compared because the lookup returns a pointer to the map's own tileset,
    // not to a copy.
    EXPECT_EQ(map.tilesetForGid(8), &walls);
    EXPECT_EQ(map.tilesetForGid(9), nullptr);

    const eng::TmxLayer* fore = map.layerNamed("forehead");
    ASSERT_NE(fore, nullptr);
    EXPECT_EQ(fore->gids, kForehead);
    EXPECT_EQ(fore->flagsAt(1, 3), H);
    ASSERT_NE(map.propertiesForGid(1), nullptr);
    EXPECT_EQ(map.propertiesForGid(1)->getString("accessable"), "true");
    // Id 5 is the first tile of the second tileset, so its properties must come from there and not
    // from the four tiles of the first.
    ASSERT_NE(map.propertiesForGid(5), nullptr);
    EXPECT_TRUE(map.propertiesForGid(5)->getBool("solid"));
}

// Runs the count on inline tilesets, where the image size can be varied without a picture for each
// case.
TEST(TmxMap, CountsFromTheImageSizeFollowMarginAndSpacing) {
    struct Case {
        const char* attrs;  // of <tileset>, tiles 8 x 8
        int imageW, imageH;
        // The derived numbers equal (size - margin + spacing) / (tile + spacing), rounded down,
        // for each direction. With margin and spacing 1, a width of 36 gives 36 / 9 = 4 columns
        // and 35 gives 3; a height of 18 gives 2 rows, hence 8 and 6 tiles. A given column count
        // enters the product: 2 columns by 2 rows make 4 tiles.
        int columns, count;
    } cases[] = {
        {"", 32, 16, 4, 8},
        {"", 33, 15, 4, 4},                            // a part tile is no tile
        {"margin=\"1\" spacing=\"1\"", 37, 19, 4, 8},  // margins on all sides
        {"margin=\"1\" spacing=\"1\"", 36, 18, 4, 8},  // none on the right and bottom
        {"margin=\"1\" spacing=\"1\"", 35, 18, 3, 6},
        {"columns=\"2\"", 32, 16, 2, 4},  // what the file gives is kept
        {"tilecount=\"5\"", 32, 16, 4, 5},
        {"", 4, 4, 0, 0},  // smaller than a tile: no tiles
    };
    for (auto& c : cases) {
        // The attributes of the case go inside the <tileset> tag. The image states its width and
        // height, so the counts do not depend on reading t.png. The map has no layers and still
        // loads, even when its tileset has no tiles.
        std::string doc =
            "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
            "name=\"t\" tilewidth=\"8\" tileheight=\"8\" " +
            std::string(c.attrs) + "><image source=\"t.png\" width=\"" + std::to_string(c.imageW) +
            "\" height=\"" + std::to_string(c.imageH) + "\"/></tileset></map>";
        TmxMap map;
        ASSERT_TRUE(map.loadBuffer(doc.data(), doc.size(), "/maps/inline.tmx")) << doc << map.getError();
        EXPECT_EQ(map.getTilesets()[0].columns, c.columns) << doc;
        EXPECT_EQ(map.getTilesets()[0].tileCount, c.count) << doc;
    }
}

TEST(TmxMap, GzipFilesInflateWithinTheirLimit) {
    const std::string one = testres::readFile(mapPath("level_csv.tmx.gz"));
    const std::string plain = testres::readFile(mapPath("level_csv.tmx"));
    ASSERT_TRUE(eng::tmx::isGzip(one.data(), one.size()));
    EXPECT_FALSE(eng::tmx::isGzip(plain.data(), plain.size()));
    std::string out, why;
    // The limit is the exact size of the inflated text, which must be enough: the limit itself is
    // still allowed.
    ASSERT_TRUE(eng::tmx::gunzipFile(one.data(), one.size(), plain.size(), out, why)) << why;
    EXPECT_EQ(out, plain);
    // One byte short of the limit it needs: refused, with nothing kept.
    EXPECT_FALSE(eng::tmx::gunzipFile(one.data(), one.size(), plain.size() - 1, out, why));
    EXPECT_NE(why.find("more than"), std::string::npos) << why;
    // The successful call above left the whole text in out, so finding it empty shows that a
    // refused call clears it.
    EXPECT_TRUE(out.empty());
    // Members appended one after the other (cat a.gz b.gz) read as one file.
    const std::string two = one + one;
    // The limit covers the members together, so two copies need twice the size of one.
    ASSERT_TRUE(eng::tmx::gunzipFile(two.data(), two.size(), 2 * plain.size(), out, why)) << why;
    EXPECT_EQ(out, plain + plain);
    // Cut anywhere, it fails and says so.
    for (size_t n : {size_t(2), size_t(10), one.size() / 2, one.size() - 1}) {
        // The cuts fall at different stages: after the two magic bytes, after the fixed ten-byte
        // gzip header, about midway, and one byte before the end of the trailer. The limit of 1 <<
        // 20 bytes is roomy for a 6 x 5 map, so it is the cut that fails.
        EXPECT_FALSE(eng::tmx::gunzipFile(one.data(), n, 1 << 20, out, why)) << n;
        EXPECT_FALSE(why.empty());
    }
}

TEST(TmxMap, CellsOutsideTheLayerOrOfAnUnknownLayerAreEmpty) {
    TmxMap map;
    ASSERT_TRUE(map.loadFile(mapPath("level_csv.tmx")));
    EXPECT_EQ(map.gidAt("forehead", 0, 0), 5u);
    EXPECT_EQ(map.gidAt("forehead", 5, 4), 8u);
    // One step past each side, past both at once, and far away. Column and row have to be checked
    // separately: by entry number alone, column 6, row 0 would be 0 * 6 + 6 = 6, the first cell of
    // row 1, and read as 5 instead of 0.
    struct Cell {
        int col, row;
    } outside[] = {{-1, 0}, {0, -1}, {6, 0}, {0, 5}, {6, 5}, {-100000, 100000}};
    for (auto c : outside) EXPECT_EQ(map.gidAt("forehead", c.col, c.row), 0u) << c.col << "," << c.row;
    // Unknown names are an ordinary answer, 0 or null, so a caller must test the pointer before
    // using it.
    EXPECT_EQ(map.gidAt("nope", 0, 0), 0u);
    EXPECT_EQ(map.layerNamed("nope"), nullptr);
    EXPECT_EQ(map.objectGroupNamed("nope"), nullptr);
}

TEST(TmxMap, TilesetsResolveTheirImagesAgainstTheirOwnFile) {
    TmxMap map;
    ASSERT_TRUE(map.loadFile(mapPath("level_csv.tmx")));
    ASSERT_EQ(map.getTilesets().size(), 2u);
    const eng::TmxTileset& ground = map.getTilesets()[0];
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.firstGid, 1u);
    EXPECT_EQ(ground.sourcePath, mapPath("ground.tsx"));
    // The ".." stays in the joined path: the image is named relative to the folder of ground.tsx,
    // and the result is not shortened.
    EXPECT_EQ(ground.imagePath, mapPath("../images/ground.png"));
    EXPECT_EQ(ground.tileCount, 4);
    EXPECT_EQ(ground.columns, 2);
    EXPECT_EQ(ground.imageWidth, 67);
    // margin 1, spacing 2: tile 3 is the second of the second row.
    EXPECT_EQ(ground.rectForLocalId(3), eng::Rect(35, 35, 32, 32));

    const eng::TmxTileset& walls = map.getTilesets()[1];
    EXPECT_EQ(walls.firstGid, 5u);
    EXPECT_EQ(walls.sourcePath, "");
    EXPECT_EQ(walls.imagePath, mapPath("../images/walls.png"));
    // Ids 4 and 5 are the two sides of the border between the tilesets: the second one starts at
    // 5. Flip bits are dropped before the search, so 8 | H finds the same tileset as 8, while 0,
    // the empty cell, belongs to none.
    EXPECT_EQ(map.tilesetForGid(4), &ground);
    EXPECT_EQ(map.tilesetForGid(5), &walls);
    EXPECT_EQ(map.tilesetForGid(8 | H), &walls);
    EXPECT_EQ(map.tilesetForGid(9), nullptr);
    EXPECT_EQ(map.tilesetForGid(0), nullptr);
}

TEST(TmxMap, TilePropertiesByGidKeepTheirTextAndType) {
    TmxMap map;
    ASSERT_TRUE(map.loadFile(mapPath("level_base64.tmx")));
    struct Case {
        // The list mixes plain ids, ids with flip bits, a tile without properties (4), the empty
        // cell (0), an id past the last tile (9) and a value with every bit set. The last three
        // must give null, not a stray tile.
        uint32_t gid;
        const char* accessable;  // nullptr: the tile has no properties at all
    } cases[] = {{1, "true"},  {2, "true"},  {2 | H, "true"}, {2 | V | H, "true"},  {3, "True"},
                 {4, nullptr}, {0, nullptr}, {9, nullptr},    {0xFFFFFFFF, nullptr}};
    for (auto& c : cases) {
        const eng::TmxProperties* p = map.propertiesForGid(c.gid);
        if (!c.accessable) {
            EXPECT_EQ(p, nullptr) << c.gid;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.gid;
        // The text is kept as written: tile 3 says "True" with a capital, and a caller comparing
        // with "true" has to allow for that.
        EXPECT_EQ(p->getString("accessable"), c.accessable) << c.gid;
    }
    const eng::TmxProperties* solid = map.propertiesForGid(5);
    ASSERT_NE(solid, nullptr);
    EXPECT_TRUE(solid->getBool("solid"));
    EXPECT_EQ(solid->typeOf("solid"), "bool");
    const eng::TmxProperties* classy = map.propertiesForGid(8);
    ASSERT_NE(classy, nullptr);
    // Members of a class property are reached by a dotted name, the property's own name first,
    // while the property itself reports the type "class".
    EXPECT_EQ(classy->getInt("look.id"), 11);
    EXPECT_EQ(classy->typeOf("look"), "class");
    EXPECT_EQ(classy->getString("note"), "first line\nsecond line");
}

TEST(TmxMap, ObjectsArriveInNodeSpaceWithTypedProperties) {
    TmxMap map;
    ASSERT_TRUE(map.loadFile(mapPath("level_zlib.tmx")));
    const eng::TmxObjectGroup* down = map.objectGroupNamed("object_down");
    ASSERT_NE(down, nullptr);
    EXPECT_TRUE(down->visible);
    // The references below are taken by index, so a wrong count must end the test first.
    ASSERT_EQ(down->objects.size(), 3u);

    // Map height 160. A rectangle at Tiled y 96, 48 high: its bottom edge is 16 above the map's bottom.
    const eng::TmxObject& rock = down->objects[0];
    EXPECT_EQ(rock.name, "rock");
    EXPECT_EQ(rock.type, "deco");
    EXPECT_EQ(rock.x, 64);
    EXPECT_EQ(rock.y, 16);
    // rawY keeps the y of the file, counted down from the top, next to the converted y that counts
    // up from the bottom.
    EXPECT_EQ(rock.rawY, 96);
    EXPECT_EQ(rock.width, 32);
    EXPECT_EQ(rock.height, 48);
    EXPECT_EQ(rock.properties.getInt("animation_tid"), 5);
    EXPECT_EQ(rock.properties.getInt("move_animation_tid"), 0);  // missing reads as 0
    EXPECT_FLOAT_EQ(rock.properties.getFloat("speed"), 1.5f);
    // The default passed is true, so a false answer can only come from the file and not from a
    // missing property.
    EXPECT_FALSE(rock.properties.getBool("shown", true));
    EXPECT_EQ(rock.properties.getString("tint"), "#ff336699");
    EXPECT_EQ(rock.properties.typeOf("tint"), "color");

    // A tile object's Tiled y is its bottom edge already.
    const eng::TmxObject& tile = down->objects[1];
    EXPECT_EQ(tile.shape, eng::TmxObjectShape::Tile);
    // As with cells, the flip bit is taken out of the id and kept in flags.
    EXPECT_EQ(tile.gid, 6u);
    EXPECT_EQ(tile.flags, H);
    EXPECT_EQ(tile.y, 0);

    const eng::TmxObject& spot = down->objects[2];
    EXPECT_EQ(spot.shape, eng::TmxObjectShape::Point);
    EXPECT_EQ(spot.x, 100);
    // A point has no height to subtract, so 110 is 160 less a Tiled y of 50.
    EXPECT_EQ(spot.y, 110);

    const eng::TmxObjectGroup* up = map.objectGroupNamed("object_up");
    ASSERT_NE(up, nullptr);
    // A hidden group is still loaded and found by name; only its visible field tells the
    // difference.
    EXPECT_FALSE(up->visible);
    const eng::TmxObject* path = up->objectNamed("path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->shape, eng::TmxObjectShape::Polyline);
    EXPECT_EQ(path->y, 140);
    ASSERT_EQ(path->points.size(), 3u);
    EXPECT_EQ(path->points[2], eng::Vec2(30, 10));
}

TEST(TmxMap, BrokenMapsFailWithWhatIsWrongAndWhere) {
    struct Case {
        const char* file;
        // The line the message must name, or 0 to leave that unchecked, as for the gzip files that
        // fail before there is XML to count lines in. For gzip_isometric.tmx.gz the line is that
        // of the inflated text.
        int line;
        // A piece to find in the message, not all of it. The lengths follow from the 6 x 5 layer:
        // 30 cells, at 4 bytes each 120 bytes, so 112 bytes are two cells short.
        const char* what;
    } cases[] = {
        {"missing_data.tmx", 36, "layer \"forehead\" has no <data>"},
        {"gid_past_tilesets.tmx", 37, "tile id 9 at column 1, row 2 is past the tilesets"},
        {"truncated_base64.tmx", 37, "base64 data is truncated"},
        {"wrong_length.tmx", 37, "data holds 29 tiles, expected 30"},
        {"wrong_length_base64.tmx", 37, "data holds 112 bytes, expected 120"},
        {"unknown_encoding.tmx", 37, "unknown encoding \"hex\""},
        {"unknown_compression.tmx", 37, "unknown compression \"zstd\""},
        {"corrupt_zlib.tmx", 37, "zlib data is corrupt"},
        {"truncated_gzip.tmx", 37, "gzip data is"},
        {"isometric.tmx", 2, "orientation \"isometric\" is not supported"},
        {"hexagonal.tmx", 2, "orientation \"hexagonal\" is not supported (orthogonal only)"},
        {"staggered.tmx", 2, "orientation \"staggered\" is not supported"},
        {"gzip_isometric.tmx.gz", 2, "orientation \"isometric\" is not supported"},
        {"truncated.tmx.gz", 0, "gzip file is truncated"},
        {"corrupt.tmx.gz", 0, "gzip file is corrupt"},
        {"old_image_without_size.tmx", 5, "is not given and cannot be read from it"},
        {"missing_tileset.tmx", 7, "tileset \"nowhere.tsx\": cannot read"},
        {"bad_property.tmx", 12, "property \"solid\" value \"yes\" is not a bool"},
        {"object_gid_past_tilesets.tmx", 54, "object 2: tile id 40 is past the tilesets"},
        {"not_xml.tmx", 0, "no element found"},
    };
    for (auto& c : cases) {
        const std::string path = mapPath(std::string("broken/") + c.file);
        // Made anew for each file and before the load, so the count below covers this one failure
        // only.
        testres::LogCapture log;
        TmxMap map;
        EXPECT_FALSE(map.loadFile(path)) << c.file;
        EXPECT_NE(map.getError().find(c.what), std::string::npos) << c.file << ": " << map.getError();
        EXPECT_NE(map.getError().find(c.file), std::string::npos) << map.getError();
        if (c.line > 0) {
            EXPECT_NE(map.getError().find(" line " + std::to_string(c.line) + ":"), std::string::npos)
                << map.getError();
        }
        EXPECT_EQ(log.lines().size(), 1u) << log.joined();
        EXPECT_TRUE(map.getLayers().empty());  // nothing half-loaded is left behind
    }
}

// Every cut and every single-character change of a good map either loads or fails with a reason;
// the sanitizer build sees any read outside the data.
TEST(TmxMap, DamagedMapsLoadOrFailWithoutStrayReads) {
    for (const char* enc : {"csv.tmx", "zlib.tmx", "gzip.tmx", "csv.tmx.gz"}) {
        // The real path is kept for the damaged copies too, since the map names its tileset and
        // images relative to its own folder. With another folder even a good copy could fail on a
        // missing tileset.
        const std::string path = mapPath(std::string("level_") + enc);
        const std::string whole = testres::readFile(path);
        ASSERT_FALSE(whole.empty());
        testres::LogCapture quiet;
        int loaded = 0, failed = 0;
        // Steps three bytes at a time. Each position gives seven documents: the file cut to n
        // bytes, starting with an empty one, and six full-length copies with byte n replaced. In a
        // .gz file the change hits the compressed bytes, not the XML.
        for (size_t n = 0; n < whole.size(); n += 3) {
            std::vector<std::string> damaged = {whole.substr(0, n)};
            for (char c : {'0', '9', ',', '=', '-', '"'}) {
                damaged.push_back(whole);
                // Where the byte already is this character, the copy equals the good map.
                damaged.back()[n] = c;
            }
            for (auto& doc : damaged) {
                TmxMap map;
                if (map.loadBuffer(doc.data(), doc.size(), path)) {
                    ++loaded;
                    // Damage may change a size and still load, but a loaded layer must hold
                    // exactly width times height cells, or later lookups would read past its end.
                    // The cast makes the product a size_t, out of reach of int overflow.
                    for (auto& l : map.getLayers()) EXPECT_EQ(l.gids.size(), size_t(l.width) * l.height);
                } else {
                    ++failed;
                    EXPECT_FALSE(map.getError().empty());
                }
            }
        }
        // Both outcomes must occur for each encoding; otherwise the loop might be exercising only
        // one path, for example if every copy failed for the same reason.
        EXPECT_GT(loaded, 0) << enc;
        EXPECT_GT(failed, 0) << enc;
    }
}

TEST(TmxMap, InlineFaultsOfTheHeaderAndData) {
    // A valid beginning that leaves <map> open: each case adds its layer or object group and the
    // closing tag. The map is 2 x 1 cells with two tiles, so good data is two ids from 0 to 2.
    const std::string head =
        "<map version=\"1.10\" orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" "
        "tileheight=\"8\" infinite=\"0\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" "
        "tilecount=\"2\" columns=\"2\"><image source=\"t.png\" width=\"16\" height=\"8\"/></tileset>";
    struct Case {
        // The faults sit just past what is allowed: id 3 with two tiles, and 4294967296, one more
        // than 32 bits can hold. In the base64 cases "@" is outside the alphabet and "=" comes
        // before further data. The tileset with 2147483647 for both tile width and spacing has a
        // sum no int can hold, and the error must name the tile width.
        std::string doc;
        // Names the particular fault, so a case cannot pass by failing for some other reason.
        const char* what;
    } cases[] = {
        {"<tileset/>", "not <map>"},
        {"<map orientation=\"orthogonal\" width=\"2\" tilewidth=\"8\" tileheight=\"8\"/>",
         "<map> has no height"},
        {"<map width=\"-2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "width \"-2\" is not a size"},
        {"<map width=\"10000\" height=\"10000\" tilewidth=\"8\" tileheight=\"8\"/>", "too large"},
        {"<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\" infinite=\"1\"/>", "infinite"},
        {head + "<layer name=\"a\"><data encoding=\"csv\">1,x</data></layer></map>",
         "\"x\" is not a tile id"},
        {head + "<layer name=\"a\"><data encoding=\"csv\">1,,2</data></layer></map>", "entry 2 \"\""},
        {head + "<layer name=\"a\"><data encoding=\"csv\">1,4294967296</data></layer></map>",
         "not a tile id"},
        {head + "<layer name=\"a\"><data encoding=\"csv\">1,3</data></layer></map>", "tile id 3"},
        {head + "<layer name=\"a\"><data encoding=\"base64\">AQAAAAIAAA@</data></layer></map>",
         "bad character"},
        {head + "<layer name=\"a\"><data encoding=\"base64\">AQAAAAI=AAA</data></layer></map>",
         "bad character"},
        {head + "<layer name=\"a\"><data encoding=\"csv\" compression=\"zlib\">1,2</data></layer></map>",
         "needs base64"},
        {head + "<layer name=\"a\" width=\"0\"><data encoding=\"csv\"></data></layer></map>", "not a size"},
        {head + "<objectgroup name=\"o\"><object id=\"1\" x=\"ten\"/></objectgroup></map>", "x \"ten\""},
        {head + "<objectgroup name=\"o\"><object id=\"1\" template=\"a.tx\"/></objectgroup></map>",
         "template"},
        {head + "<objectgroup name=\"o\"><object id=\"1\"><polygon points=\"0,0 1\"/></object></objectgroup>"
                "</map>",
         "bad points"},
        {head + "<layer name=\"a\"><data encoding=\"base64\" compression=\"zlib\">eJw=</data></layer></map>",
         "zlib data is"},
        {"<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
         "tilewidth=\"2147483647\" tileheight=\"8\" spacing=\"2147483647\"/></map>",
         "tilewidth \"2147483647\" is not valid"},
        {"<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
         "tilewidth=\"8\" tileheight=\"8\"><image source=\"t.png\" width=\"2000000000\" height=\"8\"/>"
         "</tileset></map>",
         "<image> has a bad size"},
    };
    for (auto& c : cases) {
        testres::LogCapture log;
        TmxMap map;
        EXPECT_FALSE(map.loadBuffer(c.doc.data(), c.doc.size(), "/maps/inline.tmx")) << c.doc;
        EXPECT_NE(map.getError().find(c.what), std::string::npos) << c.doc << "\n -> " << map.getError();
    }
    // The same header with good data loads, so the faults above are what fail.
    std::string good = head + "<layer name=\"a\"><data encoding=\"csv\">\n1,2\n</data></layer></map>";
    TmxMap map;
    ASSERT_TRUE(map.loadBuffer(good.data(), good.size(), "/maps/inline.tmx")) << map.getError();
    // The image name is joined to the folder of the path given to loadBuffer, which here is only a
    // name for the inline text.
    EXPECT_EQ(map.getTilesets()[0].imagePath, "/maps/t.png");
    // Column 1 is the second entry, and the line breaks around the CSV text do not disturb it.
    EXPECT_EQ(map.gidAt("a", 1, 0), 2u);
}

TEST(TmxMap, DescribeMapPrintsOneLinePerPart) {
    std::string out;
    ASSERT_TRUE(eng::describeMap(mapPath("level_gzip.tmx"), out)) << out;
    // The whole text is compared, so wording and order count. "Set" leaves out empty cells: the
    // forehead layer has two zeros among its 30 cells, hence 28. One object is written in the
    // singular, and a hidden group says so.
    EXPECT_EQ(out,
              "map size: 6 x 5 tiles\n"
              "tile size: 32 x 32 pixels\n"
              "layer \"back\": 6 x 5 tiles, 30 set\n"
              "layer \"forehead\": 6 x 5 tiles, 28 set\n"
              "object group \"object_down\": 3 objects\n"
              "object group \"object_up\": 1 object, hidden\n");
    testres::LogCapture log;
    // On failure the same string carries the reason, so a caller can print it whatever the result,
    // but must look at the returned bool to tell a summary from an error.
    EXPECT_FALSE(eng::describeMap(mapPath("broken/missing_data.tmx"), out));
    EXPECT_NE(out.find("has no <data>"), std::string::npos) << out;
}

}  // namespace
