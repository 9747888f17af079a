// The asset build itself, on a tiny source tree: it makes the files, redoes only what changed,
// and removes what no source declares any more.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "asset_index.h"

namespace fs = std::filesystem;

namespace {

// Runs the asset build script as a separate process on a private copy of the fixture sources, then
// checks its exit status, its printed text and the files it leaves. Output and cache folders last
// for the whole test, so a later run sees what an earlier one made. Tests edit the copied sources
// between runs to see what is redone.
class AssetBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        root = fs::path(GD_BINARY_DIR) / ("asset-build-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "src");
        fs::copy(fs::path(GD_TEST_FIXTURES) / "asset_build", root / "src", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the build; returns what it printed.
    std::string run() {
        // Error output is merged into the same pipe, so messages from a failed build reach the
        // returned text too.
        std::string cmd = "/usr/bin/python3 " + std::string(GD_SOURCE_DIR) + "/tools/build_assets.py --src " +
                          (root / "src").string() + " --out " + (root / "out").string() + " --cache " +
                          (root / "cache").string() + " 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        // On the first run status is still -1 here, so a caller that checks it sees a failure.
        if (!p) return "popen failed";
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        // The pipe has been read to its end, so the script was not cut off while printing. The
        // value is a wait status, and 0 means a normal exit with code 0.
        status = pclose(p);
        return out;
    }

    void editSource(const std::string& from, const std::string& to) {
        fs::path src = root / "src" / "art" / "dots.py";
        std::string text = gdtest::readFile(src.string());
        auto at = text.find(from);
        // A pattern that no longer matches fails here instead of leaving the source unchanged and
        // confusing the next run.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the text is written before
        // the script starts.
        std::ofstream(src) << text;
    }

    fs::path root;
    int status = -1;
};

}  // namespace

TEST_F(AssetBuild, BuildsOnceThenOnlyWhatChangedAndDropsWhatWentAway) {
    std::string first = run();
    ASSERT_EQ(status, 0) << first;
    EXPECT_TRUE(fs::exists(root / "out/ui/dot.png"));
    EXPECT_TRUE(fs::exists(root / "out/animation/dots.png"));
    auto index = gdtest::indexPacks((root / "out").string(), {"animation/animation.xml"});
    EXPECT_TRUE(index.problems.empty());
    EXPECT_TRUE(index.frames.count("dot_1.png"));
    EXPECT_TRUE(index.animations.count("dot_animation"));

    // Nothing was edited, so the word "generated" must not appear at all.
    std::string again = run();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(again.find("generated"), std::string::npos) << "nothing changed, yet: " << again;

    editSource("COLOR = \"#ff0000\"", "COLOR = \"#0000ff\"");
    EXPECT_NE(run().find(", 1 generated"), std::string::npos);

    // Renaming the declared image must both create the new file and delete the old output.
    editSource("IMAGE = \"ui/dot.png\"", "IMAGE = \"ui/spot.png\"");
    std::string renamed = run();
    EXPECT_EQ(status, 0) << renamed;
    EXPECT_TRUE(fs::exists(root / "out/ui/spot.png"));
    EXPECT_FALSE(fs::exists(root / "out/ui/dot.png")) << renamed;
}

TEST_F(AssetBuild, ABrokenSourceFailsTheBuildAndNamesTheFile) {
    // The trailing comma is legal Python, so the file parses; the call just passes a path and
    // nothing else.
    std::ofstream(root / "src" / "art" / "broken.py") << "def build(reg):\n    reg.image('ui/a.png', )\n";
    std::string out = run();
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("broken.py"), std::string::npos) << out;
}

// A copy of a generated image kept in the source tree (the tileset images beside their .tsx, for
// Tiled) never reaches the build in place of the generated one, even when it is the newer file.
TEST_F(AssetBuild, ACommittedCopyOfAGeneratedImageNeverReplacesIt) {
    fs::create_directories(root / "src" / "ui");
    std::ofstream(root / "src" / "ui" / "dot.png") << "a stale copy";
    std::ofstream(root / "src" / "ui" / "plain.txt") << "copied as it is";
    std::string out = run();
    ASSERT_EQ(status, 0) << out;
    const std::string built = gdtest::readFile((root / "out/ui/dot.png").string());
    EXPECT_EQ(built.compare(0, 4, "\x89PNG"), 0) << out;
    EXPECT_EQ(gdtest::readFile((root / "out/ui/plain.txt").string()), "copied as it is");

    // Touched after the build, as a checkout or an edit would.
    fs::last_write_time(root / "src" / "ui" / "dot.png",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    out = run();
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(gdtest::readFile((root / "out/ui/dot.png").string()), built) << out;
}
