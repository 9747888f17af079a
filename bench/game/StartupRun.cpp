/*
 * Drives the game in a headless host, either to time the start-up or to measure the peak memory of
 * playing levels. Both runs first go through one helper that sets up paths and logging and then
 * opens the host, because the game code that follows works on that host. Results are printed to
 * stdout as plain lines. The status is 2 when the set-up fails and 1 when the run itself does. A
 * start-up run that gets past its set-up ends the process itself instead of returning.
 */
#include "StartupRun.h"

#include <SDL.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/HostEntryPoints.h"
#include "app/MainScene.h"
#include "config/ConfigLists.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "platform/RemoteParameters.h"
#include "play/GameRandom.h"
#include "play/PlaySession.h"

namespace gdbench {

namespace {

bool openHeadless(eng::Host& host, const char* tmpPattern) {
    eng::setLogSink([](const std::string&) {});
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    fu.setSearchPaths({GD_TEST_ASSETS});
    std::string pattern = tmpPattern;
    // mkdtemp writes the chosen name over the X's, hence the writable copy of the pattern. If it
    // fails, the writable path is left as it was.
    if (const char* made = ::mkdtemp(pattern.data())) fu.setWritablePath(made);
    RemoteParameters::getInstance().setUrl("");
    eng::HostOptions o;
    o.headless = true;
    o.width = 768;
    o.height = 1366;
    return host.open(o);
}

}  // namespace

int runStartupOnce(double msSinceMainAtEntry) {
    // Taken before the host is opened, so opening it counts; the time the caller had already spent
    // is added when printing.
    auto t0 = std::chrono::steady_clock::now();
    eng::Host host;
    if (!openHeadless(host, "/tmp/gd-startup-bench-XXXXXX")) return 2;
    eng::Director* d = eng::Director::getInstance();
    eng::Size frame = d->getFrameSize();
    if (!hostNativeInit(static_cast<int>(frame.width), static_cast<int>(frame.height))) return 2;
    // The loading picture's frames, then the frame on which the main scene is first drawn.
    bool drawn = false;
    // built is read before the step, so the scene must exist for one whole step to count as drawn:
    // made during step 5, it ends the loop after step 6. The cap of 600 steps ends a run whose
    // scene never comes; that run still prints a time but exits with 1.
    for (int i = 0; i < 600 && !drawn; ++i) {
        bool built = MainScene::s_theScene != nullptr;
        d->step(d->getAnimationInterval());
        drawn = built;
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("startup_ms %.3f\n", ms + msSinceMainAtEntry);
    // _Exit need not flush stdio buffers, so without this the line could be lost when stdout is a
    // pipe.
    std::fflush(stdout);
    // Quick exit: the run was measured, nothing is saved that matters.
    std::_Exit(drawn ? 0 : 1);
}

int runTenLevels(const char* replayDir) {
    eng::Host host;
    if (!openHeadless(host, "/tmp/gd-replay-bench-XXXXXX")) return 2;
    eng::Director::getInstance()->setAnimationInterval(1.0f / 60.0f);
    // A fixed seed, so that repeated runs draw the same random numbers.
    GameRandom::seed(20261223);
    if (!PlaySession::prepare()) return 2;
    const std::vector<int> ids = pass_cfg::getAllPassIds();
    int failures = 0;
    for (int n = 0; n < 10 && !ids.empty(); ++n) {
        int id = ids[static_cast<size_t>(n) % ids.size()];
        PlaySession session;
        char path[512];
        std::snprintf(path, sizeof path, "%s/level_%02d.txt", replayDir, id);
        std::string why;
        bool replay = ::access(path, R_OK) == 0;
        // A level that cannot start, or whose replay file exists but is refused, counts as a
        // failure and the next one is tried. A missing file is no failure.
        if (!session.start(id) || (replay && !session.useReplay(path, why))) {
            std::printf("level %d: could not be played %s\n", id, why.c_str());
            ++failures;
            continue;
        }
        // 1200 frames of 1/60 s are the 20 s of standing still; the replay limit only stops a
        // session that never reports done.
        long limit = replay ? 1000000 : 1200;
        long frame = 0;
        eng::Director* d = eng::Director::getInstance();
        while (frame < limit && !session.done(frame)) {
            session.beforeFrame(frame);
            d->step(1.0f / 60.0f);
            ++frame;
        }
        std::printf("level %d (%s): ", id, replay ? "replay" : "no replay, standing");
        std::fflush(stdout);
        session.finish(frame);
    }
    // The figure is the high-water mark of the whole process, so it covers the set-up and every
    // level played, not just the last. Linux gives it in kB.
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak_rss_kb %ld\n", ru.ru_maxrss);
    std::fflush(stdout);
    eng::Director::getInstance()->reset();
    host.close();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}

}  // namespace gdbench
