// --inspect-map as a level maker runs it: the desktop binary on a map written by an old Tiled
// (tilesets without tilecount and columns), a gzip-compressed map and maps it refuses; and the
// walk picture of maps without the layer the game walks on or too large to draw.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/tilemap/TmxMap.h"
#include "play/MapInspection.h"

namespace {

// The -1 stays when the command could not be started or did not exit normally; no test expects it,
// so such a run cannot pass for a result.
struct Inspection {
    int rc = -1;
    std::string out, err;
};

// Runs the real binary through a shell and collects its two output streams apart: standard output
// comes through the pipe, standard error through a file read once the process has ended.
Inspection inspect(const std::string& map) {
    // The process id in the name keeps test binaries running at the same time from overwriting
    // each other's file.
    const std::string errFile =
        std::string(GD_BINARY_DIR) + "/inspect-map-test-" + std::to_string(::getpid()) + ".err";
    const std::string cmd =
        std::string(GD_BINARY_DIR) + "/glimmer-dash --inspect-map '" + map + "' 2>'" + errFile + "'";
    Inspection r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    // pclose waits for the command to end, so the error file is complete when it is opened below.
    int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* e = std::fopen(errFile.c_str(), "r")) {
        while (std::fgets(buf, sizeof buf, e)) r.err += buf;
        std::fclose(e);
    }
    std::remove(errFile.c_str());
    return r;
}

const std::string kMaps = std::string(GD_TEST_FIXTURES) + "/resources/maps/";

// The fixture's forehead layer: gids 1 and 2 say "accessable" = "true", 3 says "True", 4 has no
// properties, 5 to 8 are walls and 0 is empty (see make_maps.py).
const char* kWalkPicture =
    "walkable cells (\"forehead\" tiles whose \"accessable\" is \"true\"): 8 of 30\n"
    "  '.' walkable, '#' wall; level rows start at map row 4\n"
    "            0\n"
    "  map level 012345\n"
    "    0       ######\n"
    "    1       #..#.#\n"
    "    2       #.##.#\n"
    "    3       #..#.#\n"
    "    4     0 ######\n";

TEST(InspectMap, AnOldTiledMapShowsItsPartsAndWhereTheHeroMayWalk) {
    Inspection r = inspect(kMaps + "level_old.tmx");
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    // The whole output is compared, so a changed line or an extra one fails here. The numbers
    // agree with the picture: 28 of the 30 forehead cells are set, the other 2 are empty.
    EXPECT_EQ(r.out, std::string("map size: 6 x 5 tiles\n"
                                 "tile size: 32 x 32 pixels\n"
                                 "layer \"back\": 6 x 5 tiles, 30 set\n"
                                 "layer \"forehead\": 6 x 5 tiles, 28 set\n") +
                         kWalkPicture);
    EXPECT_EQ(r.err, "");
}

TEST(InspectMap, AGzipMapReadsAsItsPlainText) {
    Inspection plain = inspect(kMaps + "level_csv.tmx");
    Inspection packed = inspect(kMaps + "level_csv.tmx.gz");
    ASSERT_EQ(packed.rc, 0) << packed.err;
    EXPECT_EQ(packed.out, plain.out);
    // Equal outputs alone would also pass if both runs printed nothing; finding the picture rules
    // that out.
    EXPECT_NE(packed.out.find(kWalkPicture), std::string::npos) << packed.out;
}

TEST(InspectMap, MapsTheGameCannotUseExitOneWithALineSayingWhy) {
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"broken/hexagonal.tmx", "orientation \"hexagonal\" is not supported (orthogonal only)"},
        {"broken/isometric.tmx", "orientation \"isometric\" is not supported (orthogonal only)"},
        {"broken/gzip_isometric.tmx.gz", "orientation \"isometric\" is not supported"},
        {"broken/truncated.tmx.gz", "gzip file is truncated"},
        {"broken/old_image_without_size.tmx", "cannot be read from it"},
        {"nowhere.tmx", "cannot read"},
    };
    // A refused map must leave standard output empty and name its file in the error text. The
    // reasons are matched as pieces, so the wording around them may change.
    for (auto& c : cases) {
        Inspection r = inspect(kMaps + c.file);
        EXPECT_EQ(r.rc, 1) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    }
}

TEST(WalkPicture, AMapWithoutForeheadOrTooLargeToDrawSaysSoInOneLine) {
    eng::TmxMap none;
    ASSERT_TRUE(none.loadFile(GD_TEST_FIXTURES "/play/walk_no_forehead.tmx"));
    EXPECT_EQ(walkPicture(none), "no layer \"forehead\": the game sees every cell as a wall\n");

    // One column more than the picture allows, so the limit itself is tested; the height of 2
    // stays small.
    const int side = kWalkPictureMaxSide + 1;
    std::string doc =
        "<map width=\"" + std::to_string(side) +
        "\" height=\"2\" tilewidth=\"8\" tileheight=\"8\">"
        "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"1\" "
        "columns=\"1\"><image source=\"t.png\" width=\"8\" height=\"8\"/><tile id=\"0\"><properties>"
        "<property name=\"accessable\" value=\"true\"/></properties></tile></tileset>"
        "<layer name=\"forehead\"><data encoding=\"csv\">";
    // The first cell is 0 (empty) and each later one is gid 1, the walkable tile. With a side of 3
    // the data would be 0,1,1,1,1,1: 5 walkable of 6, which is the 2 * side - 1 expected below.
    for (int i = 0; i < 2 * side; ++i) doc += i ? ",1" : "0";
    doc += "</data></layer></map>";
    eng::TmxMap wide;
    ASSERT_TRUE(wide.loadBuffer(doc.data(), doc.size(), "/maps/wide.tmx")) << wide.getError();
    // The count line is still printed for a map that is too wide; only the drawing is left out.
    EXPECT_EQ(walkPicture(wide), "walkable cells (\"forehead\" tiles whose \"accessable\" is \"true\"): " +
                                     std::to_string(2 * side - 1) + " of " + std::to_string(2 * side) + "\n");
}

}  // namespace
