// Desktop entry point of Glimmer Dash: a window, or headless for tests, bots and screenshots.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "AssetDir.h"
#include "DataDirLock.h"
#include "GameInput.h"
#include "Options.h"
#include "ProfileDump.h"
#include "WindowState.h"
#include "app/HostEntryPoints.h"
#include "app/MainScene.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JavaBridge.h"
#include "platform/RemoteParameters.h"
#include "play/GameRandom.h"
#include "play/MapInspection.h"
#include "play/PlaySession.h"
#include "ui/GalleryScene.h"

namespace {

// A variable that is set but empty counts as unset; with neither, the folder is relative to the
// directory the game was started from.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/glimmer-dash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/glimmer-dash";
    return "./glimmer-dash-data";
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

// Works in a fixed order: flags, the modes that only print, the asset and data folders, the lock,
// the Java bridge, the window, and then a level session, the gallery or the whole game, which
// share one frame loop. Bad flags exit with 2; other failures give 1, PlaySession::kError or the
// session's own result.
int main(int argc, char** argv) {
    DesktopOptions opt = parseOptions(argc, argv);
    if (!opt.error.empty()) {
        std::fprintf(stderr, "glimmer-dash: %s\n%s", opt.error.c_str(), usageText());
        return 2;
    }
    if (opt.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    // Handled before the display and asset checks, so neither is asked for.
    if (!opt.inspectMap.empty()) {
        std::string summary;
        bool ok = inspectMap(opt.inspectMap, summary);
        if (ok) std::fputs(summary.c_str(), stdout);  // a failure has already been logged
        return ok ? 0 : 1;
    }
    if (!opt.headless && !opt.printProfile && !hasDisplay()) {
        std::fprintf(stderr, "glimmer-dash: no display found; run with --headless\n");
        return 1;
    }

    eng::FileUtils& fu = eng::FileUtils::getInstance();
    std::string assetsDir = opt.assetsDir;
    if (assetsDir.empty()) {
        const std::string self = runningExecutable(argc > 0 ? argv[0] : nullptr);
        assetsDir = findAssetDir(self);
        if (assetsDir.empty() && !opt.printProfile) {
            std::string looked;
            for (const std::string& dir : assetDirCandidates(self))
                looked += (looked.empty() ? "" : " and ") + dir;
            std::fprintf(stderr, "glimmer-dash: no assets found (looked in %s); pass --assets DIR\n",
                         looked.c_str());
            return 1;
        }
    }
    fu.setSearchPaths({assetsDir});
    const std::string dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
    // Returns before the lock is taken, so a profile can be printed while a game is running on the
    // same folder.
    if (opt.printProfile) {
        // Only a profile that is there is printed: a mistyped folder is neither made nor written.
        std::string profile;
        bool ok = false;
        if (hasProfileStore(dataDir)) {
            fu.setWritablePath(dataDir);
            ok = describeProfile(profile);
        }
        if (!ok) profile = "no profile in " + dataDir + "\n";
        std::fputs(profile.c_str(), stdout);
        return ok ? 0 : 1;
    }
    fu.setWritablePath(dataDir);
    if (!opt.lang.empty()) systemUtil::setHostLanguage(opt.lang);
    if (!opt.paramsUrl.empty()) RemoteParameters::getInstance().setUrl(opt.paramsUrl);
    // Set after --params-url, so the empty address wins when both flags are given.
    if (opt.offline) RemoteParameters::getInstance().setUrl("");

    // The game's own run holds the data dir; --play and the gallery do not touch the profile.
    DataDirLock dataDirLock;
    // The lock object stands outside this block so that it is held until main returns, past the
    // last save of the window state.
    if (opt.play <= 0 && !opt.gallery) {
        std::string why;
        if (!dataDirLock.acquire(fu.getWritablePath(), why)) {
            std::fprintf(stderr, "glimmer-dash: %s\n", why.c_str());
            return 1;
        }
    }

    DesktopJavaBridge::Settings bridgeSettings;
    bridgeSettings.language = opt.lang;
    bridgeSettings.offline = opt.offline;
    bridgeSettings.dataDir = fu.getWritablePath();
    DesktopJavaBridge bridge(bridgeSettings);
    // A toast is a short notice on the game's own notice layer.
    bridge.onToast = [](const std::string& text) { MainScene::showToast(text); };
    setJavaBridge(&bridge);

    // Headless runs ignore the kept state, so their frame size does not depend on an earlier run.
    const WindowState kept = opt.headless ? WindowState() : loadWindowState(fu.getWritablePath());
    eng::HostOptions ho;
    ho.headless = opt.headless;
    if (opt.windowW > 0) {
        ho.width = opt.windowW;
        ho.height = opt.windowH;
    } else if (opt.headless) {
        // A frame whose visible design area is exactly the 640 x 1366 design.
        ho.width = 640;
        ho.height = 1366;
    } else if (kept.width > 0) {
        ho.width = kept.width;
        ho.height = kept.height;
    } else {
        ho.width = 540;  // a phone-shaped window that fits a laptop screen
        ho.height = 960;
    }
    // A size asked for on the command line is a window; otherwise the last run's state holds.
    ho.fullscreen = !opt.headless && (opt.fullscreen || (opt.windowW <= 0 && kept.fullscreen));
    eng::Host host;
    if (!host.open(ho)) return 1;

    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    // The frame loop sees this through isAnimating and stops stepping a windowed run; the whole
    // game puts its own handlers in place further down.
    host.onBackground = [director] { director->stopAnimation(); };
    host.onForeground = [director] { director->startAnimation(); };
    // A level played from the command line: fixed seed and 1/60 s frames make it repeatable.
    std::unique_ptr<PlaySession> session;
    // Seeded before a session or the game starts, so a replay draws from the same sequence as the
    // run that recorded it.
    if (opt.play > 0 || !opt.replay.empty() || !opt.record.empty()) GameRandom::seed(20261223);
    if (opt.play > 0) {
        session = std::make_unique<PlaySession>();
        std::string why;
        if (!opt.record.empty()) session->recordTo(opt.record);
        // The steps run in this order and stop at the first failure. Only useReplay is given why,
        // so a level that cannot start prints just the general line.
        if (!PlaySession::prepare() || !session->start(opt.play) ||
            (!opt.replay.empty() && !session->useReplay(opt.replay, why))) {
            if (!why.empty()) std::fprintf(stderr, "glimmer-dash: %s\n", why.c_str());
            std::printf("error: level %d could not be played\n", opt.play);
            director->reset();
            setJavaBridge(nullptr);
            host.close();
            SDL_Quit();
            return PlaySession::kError;
        }
    }
    // Or the widget gallery, instead of the game.
    const bool gallery = !session && opt.gallery;
    if (gallery) director->runWithScene(createGalleryScene());
    // Otherwise the whole game, from the loading picture on; scripts count from the main scene.
    std::unique_ptr<GameInput> input;
    if (!session && !gallery) {
        host.onBackground = [] { hostEnteredBackground(); };
        host.onForeground = [] { hostWillEnterForeground(); };
        input = std::make_unique<GameInput>();
        std::string why;
        // The script is read before hostNativeInit, so a bad one ends the run before the game is
        // launched.
        if (!opt.replay.empty() && !input->useReplay(opt.replay, why)) {
            std::fprintf(stderr, "glimmer-dash: %s\n", why.c_str());
            setJavaBridge(nullptr);
            host.close();
            SDL_Quit();
            return PlaySession::kError;
        }
        if (!opt.record.empty()) input->recordTo(opt.record);
        eng::Size frameSize = director->getFrameSize();
        if (!hostNativeInit(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height))) {
            setJavaBridge(nullptr);
            host.close();
            SDL_Quit();
            return PlaySession::kError;
        }
    }

    long frame = 0;
    // Events are pumped on each turn, even while animation is stopped, so the window can still be
    // closed or brought back; this also picks up the events a replay pushed in the turn before.
    while (!director->isEnding() && host.pumpEvents()) {
        // Tested before the frame runs: --frames 3 steps frames 0, 1 and 2, and --frames 0 steps
        // none.
        if (opt.frames >= 0 && frame >= opt.frames) break;
        if (session) {
            if (session->done(frame)) break;
            session->beforeFrame(frame);
        }
        if (input) {
            if (input->done()) break;
            input->beforeFrame();
        }
        if (opt.headless) {
            // A fixed step with no wait: however fast the machine, one frame is 1/60 s of game
            // time.
            director->step(director->getAnimationInterval());
        } else if (director->isAnimating()) {
            unsigned start = SDL_GetTicks();
            director->mainLoop();
            unsigned spent = SDL_GetTicks() - start;
            // 1/60 s is cut to 16 ms: a frame that took 5 ms waits 11, one that took 20 does not
            // wait. The test before the subtraction also keeps the unsigned difference from
            // wrapping.
            unsigned budget = static_cast<unsigned>(director->getAnimationInterval() * 1000);
            if (spent < budget) SDL_Delay(budget - spent);
        } else {
            SDL_Delay(50);
            continue;
        }
        ++frame;
    }
    int rc = session ? session->finish(frame) : 0;
    if (input) input->finish();
    // Taken before the director is reset, while the last frame is still there; a failed write
    // turns even a good result into an error code.
    if (!opt.screenshot.empty() && !host.saveScreenshot(opt.screenshot))
        rc = session ? PlaySession::kError : 1;
    // The host is asked before it closes. A headless run leaves the kept state alone, and a failed
    // save is only logged.
    if (!opt.headless) {
        WindowState left;
        host.windowedSize(left.width, left.height);
        left.fullscreen = host.isFullscreen();
        saveWindowState(fu.getWritablePath(), left);
    }
    // The director is reset first, while the bridge is still set; the pointer is then cleared
    // because bridge lives on main's stack.
    director->reset();
    setJavaBridge(nullptr);
    host.close();
    SDL_Quit();
    return rc;
}
