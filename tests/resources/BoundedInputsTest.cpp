// Inputs that could come from tampered assets or an operator's command line are bounded: the
// cells of all a map's layers together, a layer's size (that of its map), the files read whole
// (regular files of a sane size only), and paths inside the asset folder's own files. Each case
// fails with one clean line naming it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "action/AnimatePacker.h"
#include "engine/resource/FileUtils.h"
#include "engine/resource/PropertyList.h"
#include "engine/tilemap/TmxMap.h"
#include "engine/xml/XmlTree.h"
#include "play/ReplayScript.h"
#include "resources/TestHelpers.h"

namespace {

std::string bounded(const std::string& name) {
    return testres::fixture("bounded/" + name);
}

TEST(BoundedInputs, MapsTooLargeInAllOrWithLayersOfAnotherSizeFailWithOneLine) {
    struct Case {
        const char* file;
        const char* what;
    } cases[] = {
        {"many_layers.tmx", "5 layers of 2048 x 2048 cells are more than 16777216 cells in all"},
        {"layer_larger_than_map.tmx", "layer \"ground\" is 5000 x 5000 cells, the map 4 x 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testres::LogCapture log;
        eng::TmxMap map;
        EXPECT_FALSE(map.loadFile(bounded(c.file)));
        EXPECT_NE(map.getError().find(c.what), std::string::npos) << map.getError();
        EXPECT_EQ(log.lines().size(), 1u) << log.joined();
        EXPECT_TRUE(map.getLayers().empty());
    }
}

TEST(BoundedInputs, FilesReadWholeMustBeRegularFilesOfASaneSize) {
    testres::TempDir dir;
    // A sparse file past the cap costs no disk.
    const std::string huge = dir.file("huge.tmx");
    ASSERT_TRUE(testres::copyFile(bounded("layer_larger_than_map.tmx"), huge));
    ASSERT_EQ(::truncate(huge.c_str(), eng::kMaxFileBytes + 1), 0);
    const std::string folder = dir.path();
    struct Case {
        std::string path;
        const char* what;
    } cases[] = {
        {"/dev/zero", "is not a regular file"},
        {folder, "is not a regular file"},
        {huge, "is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The map reader (--inspect-map, levels, .tsx tilesets), sheets, the replay script and
        // whole-file reads all go through the same check.
        testres::LogCapture log;
        std::string summary;
        EXPECT_FALSE(eng::describeMap(c.path, summary));
        EXPECT_NE(log.joined().find(c.what), std::string::npos) << log.joined();
        EXPECT_EQ(log.lines().size(), 1u) << log.joined();

        eng::XmlElement root;
        std::string why;
        EXPECT_FALSE(eng::parseXmlTreeFile(c.path, root, why));
        EXPECT_NE(why.find(c.what), std::string::npos) << why;

        ReplayScript script;
        why.clear();
        EXPECT_FALSE(script.load(c.path, why));
        EXPECT_NE(why.find(c.what), std::string::npos) << why;

        testres::LogCapture plistLog;
        eng::PlistValue plist;
        EXPECT_FALSE(eng::parsePropertyList(c.path, plist));
        EXPECT_NE(plistLog.joined().find(c.what), std::string::npos) << plistLog.joined();

        testres::LogCapture fileLog;
        std::string data;
        EXPECT_FALSE(eng::FileUtils::getInstance().getFileData(c.path, data));
        EXPECT_TRUE(data.empty());
    }
}

// A map or an animation pack inside the asset folder cannot reach a file outside it; a map the
// operator names outside every asset folder still resolves its own references.
TEST(BoundedInputs, AssetPathsStayInsideTheAssetFolder) {
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    const std::vector<std::string> before = fu.getSearchPaths();
    fu.setSearchPaths({bounded("assets")});
    struct Case {
        const char* file;
        const char* what;
    } cases[] = {
        {"maps/tileset_outside.tmx",
         "tileset \"../../../../../../../../../../etc/passwd\" lies outside the asset folder"},
        {"maps/image_outside.tmx",
         "image \"../../../../../../../../../../etc/hostname\" lies outside the asset folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testres::LogCapture log;
        eng::TmxMap map;
        EXPECT_FALSE(map.loadFile(fu.fullPathForFilename(c.file)));
        EXPECT_NE(map.getError().find(c.what), std::string::npos) << map.getError();
        EXPECT_NE(log.joined().find("leaves the asset folder"), std::string::npos) << log.joined();
        EXPECT_EQ(log.lines().size(), 2u) << log.joined();  // the refused path, then the map's failure
    }
    {
        testres::LogCapture log;
        AnimatePacker::getInstance()->loadAnimations("animation/pack_outside.xml");
        EXPECT_NE(log.joined().find("\"../../../../../../../../../../etc/passwd\" in"), std::string::npos)
            << log.joined();
        EXPECT_EQ(log.joined().find("plist:"), std::string::npos)
            << "the outside file was opened: " << log.joined();
    }
    EXPECT_EQ(fu.assetPathFromRelativeFile("t.png", "/elsewhere/maps/level.tmx"), "/elsewhere/maps/t.png");
    EXPECT_EQ(fu.assetPathFromRelativeFile("../t.png", "/elsewhere/maps/level.tmx"),
              "/elsewhere/maps/../t.png");
    fu.setSearchPaths(before);
}

}  // namespace
