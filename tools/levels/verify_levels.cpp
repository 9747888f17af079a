// The level verifier: plays each level with the real game code, headless and without drawing,
// until it finds a winning route; writes each route as a replay file and prints one line per
// level. Levels are shared out over worker processes (the game's singletons allow one level at a
// time per process), so the whole campaign takes seconds.
//   gd_verify_levels --assets DIR --out DIR [--summary FILE] [--jobs N] [FIRST [LAST]]
//   gd_verify_levels --assets DIR --shot PNG --replay FILE --at FRAME LEVEL   (a picture mid-route)
// With `--sheet DIR` each won level also leaves DIR/level_NN.png (its opening frame) and
// DIR/level_NN.json (route, monster paths in screen pixels, figures) for tools/levels/level_sheet.py.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LevelSheet.h"
#include "LevelVerifier.h"
#include "engine/base/Log.h"

namespace {

struct Options {
    std::string assets = GD_DEFAULT_ASSET_DIR, out, summary, shot, replay, sheet;
    long at = 0;
    int first = 1, last = 60, jobs = 0;
};

// One level's result as a worker hands it to the parent: "ID won|lost LINE<tab>ROW".
struct LevelLine {
    int id = 0;
    bool won = false;
    std::string line, row;
};

LevelLine verifyOne(LevelRunner& runner, int id, const std::string& out, const std::string& sheet) {
    VerifiedLevel v = verifyLevel(runner, id);
    if (!sheet.empty() && v.outcome.won) writeSheetEntry(runner, v, sheet);
    const LevelOutcome& o = v.outcome;
    LevelLine r;
    r.id = id;
    r.won = o.won;
    char line[256];
    if (!o.won) {
        std::snprintf(line, sizeof line, "level %2d  LOST (%s)", id, v.note.c_str());
        r.line = line;
        return r;
    }
    const RouteMetrics& m = v.metrics;
    char margin[16] = "none";
    if (m.tightest < kNoMonster) std::snprintf(margin, sizeof margin, "%.1f", m.tightest);
    std::snprintf(
        line, sizeof line,
        "level %2d  won  %d stars  %5ld frames  coins %2d/%-2d  close %2d  margin %5s  wait %4.1f s  "
        "difficulty %5.2f%s%s",
        id, o.stars, o.frames, o.coinsTaken, o.coinsTotal, m.closePasses, margin, m.longestWait, m.difficulty,
        v.unfair.empty() ? "" : "  UNFAIR: ", v.unfair.c_str());
    r.line = line;
    char row[200];
    std::snprintf(row, sizeof row, "%d %d %ld %d %d %d %.2f %d %.1f %.2f %.2f %d", id, o.stars, o.frames,
                  static_cast<int>(o.elapsed * 1000 + 0.5f), o.coinsTaken, o.coinsTotal, m.seconds,
                  m.closePasses, m.tightest, m.longestWait, m.difficulty, v.unfair.empty() ? 1 : 0);
    r.row = row;
    if (out.empty()) return r;
    char name[64];
    std::snprintf(name, sizeof name, "/level_%02d.txt", id);
    std::ofstream f(out + name);
    char head[200];
    std::snprintf(head, sizeof head,
                  "# level %d, found by gd_verify_levels\n# outcome: won stars %d frames %ld coins %d/%d\n",
                  id, o.stars, o.frames, o.coinsTaken, o.coinsTotal);
    f << head << v.route.toText();
    if (!f) {
        r.won = false;
        r.line += "  (cannot write " + out + name + ")";
    }
    return r;
}

std::string encode(const LevelLine& r) {
    return std::to_string(r.id) + (r.won ? " won " : " lost ") + r.line + "\t" + r.row + "\n";
}

bool decode(const std::string& text, LevelLine& r) {
    size_t a = text.find(' '), b = a == std::string::npos ? a : text.find(' ', a + 1);
    size_t tab = text.find('\t');
    if (b == std::string::npos || tab == std::string::npos || tab < b) return false;
    r.id = std::atoi(text.c_str());
    r.won = text.compare(a + 1, b - a - 1, "won") == 0;
    r.line = text.substr(b + 1, tab - b - 1);
    r.row = text.substr(tab + 1);
    return true;
}

// Worker `index` of `jobs` verifies every jobs-th level and writes its lines to `fd`.
int runWorker(const Options& o, int index, int jobs, int fd) {
    std::string error;
    if (!LevelRunner::setUp(o.assets, error)) {
        std::fprintf(stderr, "gd_verify_levels: %s\n", error.c_str());
        return 1;
    }
    LevelRunner runner;
    for (int id = o.first + index; id <= o.last; id += jobs) {
        std::string text = encode(verifyOne(runner, id, o.out, o.sheet));
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 1;
    }
    LevelRunner::tearDown();
    return 0;
}

int shoot(const Options& o) {
    std::string error;
    if (!LevelRunner::setUp(o.assets, error)) {
        std::fprintf(stderr, "gd_verify_levels: %s\n", error.c_str());
        return 1;
    }
    ReplayScript script;
    if (!o.replay.empty() && !script.load(o.replay, error)) {
        std::fprintf(stderr, "gd_verify_levels: %s\n", error.c_str());
        return 1;
    }
    LevelRunner runner;
    LevelRunner::setDrawing(true);
    runner.play(o.first, script, o.at, true);
    bool ok = LevelRunner::saveScreenshot(o.shot);
    LevelRunner::tearDown();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            o.assets = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            o.out = argv[++i];
        } else if (a == "--summary" && i + 1 < argc) {
            o.summary = argv[++i];
        } else if (a == "--shot" && i + 1 < argc) {
            o.shot = argv[++i];
        } else if (a == "--replay" && i + 1 < argc) {
            o.replay = argv[++i];
        } else if (a == "--at" && i + 1 < argc) {
            o.at = std::atol(argv[++i]);
        } else if (a == "--sheet" && i + 1 < argc) {
            o.sheet = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            o.jobs = std::atoi(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            int n = std::atoi(a.c_str());
            if (positional++ == 0)
                o.first = o.last = n;
            else
                o.last = n;
        } else {
            std::fprintf(stderr,
                         "usage: %s --assets DIR --out DIR [--summary FILE] [--jobs N] [FIRST [LAST]]\n",
                         argv[0]);
            return 2;
        }
    }
    if (char* full = ::realpath(o.assets.c_str(), nullptr)) {
        o.assets = full;
        std::free(full);
    }
    eng::setLogSink([](const std::string&) {});  // the game's own chatter is not the report
    if (!o.shot.empty()) return shoot(o);

    int levels = o.last - o.first + 1;
    if (levels < 1) return 0;
    int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency());
    jobs = std::max(1, std::min(jobs, levels));
    // Workers are forked before anything is set up, so no window, store or Lua state is shared.
    std::vector<pid_t> pids;
    std::vector<int> fds;
    for (int w = 0; w < jobs; ++w) {
        int p[2];
        if (::pipe(p) != 0) {
            std::perror("gd_verify_levels: pipe");
            return 1;
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("gd_verify_levels: fork");
            return 1;
        }
        if (pid == 0) {
            ::close(p[0]);
            for (int fd : fds) ::close(fd);
            int rc = runWorker(o, w, jobs, p[1]);
            ::close(p[1]);
            std::fflush(nullptr);
            ::_exit(rc);
        }
        ::close(p[1]);
        pids.push_back(pid);
        fds.push_back(p[0]);
    }
    std::map<int, LevelLine> got;
    for (int fd : fds) {
        std::string all;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
        ::close(fd);
        std::istringstream lines(all);
        std::string text;
        while (std::getline(lines, text)) {
            LevelLine r;
            if (decode(text, r)) got[r.id] = r;
        }
    }
    int failed = 0;
    for (pid_t pid : pids) {
        int status = 0;
        if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }

    // Rows of levels not verified this time stay as they were.
    std::map<int, std::string> table;
    if (!o.summary.empty()) {
        std::ifstream old(o.summary);
        std::string row;
        while (std::getline(old, row))
            if (!row.empty() && row[0] != '#') table[std::atoi(row.c_str())] = row + "\n";
    }
    for (int id = o.first; id <= o.last; ++id) {
        auto it = got.find(id);
        if (it == got.end()) {
            std::printf("level %2d  LOST (its worker stopped)\n", id);
            table.erase(id);
            ++failed;
            continue;
        }
        std::printf("%s\n", it->second.line.c_str());
        if (!it->second.won) {
            table.erase(id);
            ++failed;
            continue;
        }
        table[id] = it->second.row + "\n";
    }
    if (!o.summary.empty()) {
        std::ofstream f(o.summary);
        f << "# level stars frames elapsed_ms coins_taken coins_total route_s close_passes tightest_px "
             "longest_wait_s difficulty fair_start (written by gd_verify_levels)\n";
        for (const auto& [id, row] : table) f << row;
    }
    return failed ? 1 : 0;
}
