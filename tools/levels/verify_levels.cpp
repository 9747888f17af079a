// The level verifier: plays each level with the real game code, headless, until it finds a
// winning route; writes each route as a replay file and prints one line per level.
//   gd_verify_levels --assets DIR --out DIR [--summary FILE] [FIRST [LAST]]
//   gd_verify_levels --assets DIR --shot PNG --replay FILE --at FRAME LEVEL   (a picture mid-route)
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "LevelVerifier.h"
#include "engine/base/Log.h"
#include "model/GamePassManager.h"

// Parses the arguments, sets up the shared game state once, then takes one of two paths: a single
// replay picture, or a loop that verifies a range of levels. Each verified level gives a printed
// line, and a win also gives a summary row and, with --out, a replay file. The exit code is 2 for
// bad usage and 1 for a failed setup, level or write.
int main(int argc, char** argv) {
    std::string assets = GD_DEFAULT_ASSET_DIR, out, summary, shot, replay;
    long at = 0;
    int first = 1, last = 60;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, without its value, fails the i + 1 test here and in the branches
        // below, so it ends in the usage message.
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--summary" && i + 1 < argc) {
            summary = argv[++i];
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--replay" && i + 1 < argc) {
            replay = argv[++i];
        } else if (a == "--at" && i + 1 < argc) {
            at = std::atol(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            int n = std::atoi(a.c_str());
            // One number selects a single level and a second one moves only the end: "5" gives 5
            // to 5, "5 9" gives 5 to 9, and no number leaves 1 to 60.
            if (positional++ == 0)
                first = last = n;
            else
                last = n;
        } else {
            std::fprintf(stderr, "usage: %s --assets DIR --out DIR [--summary FILE] [FIRST [LAST]]\n",
                         argv[0]);
            return 2;
        }
    }
    // With a null buffer realpath allocates the result, so it must be freed here. If the path
    // can't be resolved, the text stays as given and setUp reports on it.
    if (char* full = ::realpath(assets.c_str(), nullptr)) {
        assets = full;
        std::free(full);
    }
    eng::setLogSink([](const std::string&) {});  // the game's own chatter is not the report
    std::string error;
    if (!LevelRunner::setUp(assets, error)) {
        std::fprintf(stderr, "gd_verify_levels: %s\n", error.c_str());
        return 1;
    }
    LevelRunner runner;
    // Picture mode uses only the first level number, and its exit code depends on the saved image,
    // not on whether the replay wins.
    if (!shot.empty()) {
        ReplayScript script;
        if (!replay.empty() && !script.load(replay, error)) {
            std::fprintf(stderr, "gd_verify_levels: %s\n", error.c_str());
            return 1;
        }
        runner.play(first, script, at, true);
        bool ok = LevelRunner::saveScreenshot(shot);
        LevelRunner::tearDown();
        return ok ? 0 : 1;
    }
    // Rows of levels not verified this time stay as they were.
    std::map<int, std::string> table;
    if (!summary.empty()) {
        // The old summary is read whole before it is rewritten below. Each row is keyed by its
        // leading number, and '#' lines are dropped because the header is written afresh. A file
        // that doesn't exist yet just leaves the table empty.
        std::ifstream old(summary);
        std::string row;
        while (std::getline(old, row))
            if (!row.empty() && row[0] != '#') table[std::atoi(row.c_str())] = row + "\n";
    }
    int failed = 0;
    for (int id = first; id <= last; ++id) {
        VerifiedLevel v = verifyLevel(runner, id);
        const LevelOutcome& o = v.outcome;
        char line[256];
        if (o.won) {
            std::snprintf(line, sizeof line, "level %2d  won  %d stars  %5ld frames  coins %2d/%-2d", id,
                          o.stars, o.frames, o.coinsTaken, o.coinsTotal);
        } else {
            std::snprintf(line, sizeof line, "level %2d  LOST (%s)", id, v.note.c_str());
            ++failed;
        }
        std::printf("%s\n", line);
        // Shows each result at once even when stdout is piped, as a level may take long.
        std::fflush(stdout);
        if (!o.won) {
            // A lost level must not keep the winning row of an earlier run.
            table.erase(id);
            continue;
        }
        char row[128];
        // Adding 0.5 before the cast rounds to the nearest millisecond: 12.3456 becomes 12346.
        std::snprintf(row, sizeof row, "%d %d %ld %d %d %d\n", id, o.stars, o.frames,
                      static_cast<int>(o.elapsed * 1000 + 0.5f), o.coinsTaken, o.coinsTotal);
        table[id] = row;
        if (!out.empty()) {
            char name[64];
            std::snprintf(name, sizeof name, "/level_%02d.txt", id);
            std::ofstream f(out + name);
            char head[200];
            std::snprintf(
                head, sizeof head,
                "# level %d, found by gd_verify_levels\n# outcome: won stars %d frames %ld coins %d/%d\n", id,
                o.stars, o.frames, o.coinsTaken, o.coinsTotal);
            f << head << v.route.toText();
            // A failed open also leaves the stream in a failed state, so this one test covers both
            // opening and writing.
            if (!f) {
                std::fprintf(stderr, "gd_verify_levels: cannot write %s%s\n", out.c_str(), name);
                ++failed;
            }
        }
    }
    if (!summary.empty()) {
        std::ofstream f(summary);
        f << "# level stars frames elapsed_ms coins_taken coins_total (written by gd_verify_levels)\n";
        // The map iterates by level number, so rows come out sorted whichever range was run.
        for (const auto& [id, row] : table) f << row;
    }
    LevelRunner::tearDown();
    return failed ? 1 : 0;
}
