// Browser entry point of Glimmer Dash: the game on the page's one canvas, stepped by the page's
// frame loop. The page's script (pre.js) has restored the saved profile into /data and the packed
// assets sit in /assets before main runs.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/HostEntryPoints.h"
#include "app/MainScene.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JavaBridge.h"
#include "platform/RemoteParameters.h"

namespace {

const char* const kAssetDir = "/assets";
const char* const kDataDir = "/data";
// Beside index.html: the page's own folder is the only place the game fetches from.
const char* const kParamsFile = "remote_params.txt";
// The name the asset build gives the game font; the packer ships it once.
const char* const kPackedFont = "FZY4JW--GB1-0.ttf";

// The page's size in device pixels (CSS pixels times the device pixel ratio).
EM_JS(int, pageWidth, (), { return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });
EM_JS(int, pageHeight, (), { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });
// "en", "zh-Hans" or "zh-Hant" from ?lang= or the browser's language; written into buf.
EM_JS(void, pageLanguage, (char* buf, int size), { stringToUTF8(Module.gdLanguage(), buf, size); });
EM_JS(void, persistData, (), { Module.gdPersist(); });
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, watchVisibility, (), { Module.gdWatchVisibility(); });
// Time to the first frame and each frame's work, for the page's measurements.
EM_JS(void, noteFrame, (double ms), { Module.gdNoteFrame(ms); });

struct WebGame {
    eng::Host host;
    DesktopJavaBridge* bridge = nullptr;
    bool hidden = false;
};
WebGame* g_game = nullptr;

void frame() {
    eng::Director* d = eng::Director::getInstance();
    if (!g_game->host.pumpEvents() || d->isEnding()) {
        emscripten_cancel_main_loop();
        return;
    }
    if (g_game->hidden || !d->isAnimating()) return;
    double start = emscripten_get_now();
    d->mainLoop();
    noteFrame(emscripten_get_now() - start);
}

}  // namespace

// The page calls this from its visibilitychange listener, after SDL's own listener has queued the
// window event: handling it now pauses the game and its sound before the browser stops the frames.
extern "C" EMSCRIPTEN_KEEPALIVE void gdVisibilityChanged(int hidden) {
    if (!g_game) return;
    g_game->host.pumpEvents();
    g_game->hidden = hidden != 0;
    if (g_game->hidden)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
}

int main() {
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    fu.setSearchPaths({kAssetDir});
    fu.setWritablePath(kDataDir);
    // One font file is packed; the asset build's second name for it is made here.
    std::string font = std::string(kAssetDir) + "/" + kPackedFont;
    std::string fallback = std::string(kAssetDir) + "/fonts/default.ttf";
    mkdir((std::string(kAssetDir) + "/fonts").c_str(), 0755);
    if (access(fallback.c_str(), F_OK) != 0 && symlink(font.c_str(), fallback.c_str()) != 0)
        eng::logLine("web: cannot link %s to the packed font", fallback.c_str());

    char lang[16] = {0};
    pageLanguage(lang, sizeof lang);
    systemUtil::setHostLanguage(lang);
    RemoteParameters::getInstance().setUrl(kParamsFile);
    // Every committed store change goes to the browser's storage at once.
    eng::UserDefault::getInstance().onFlushed = [] { persistData(); };

    g_game = new WebGame();
    DesktopJavaBridge::Settings settings;
    settings.language = lang;
    settings.dataDir = fu.getWritablePath();
    g_game->bridge = new DesktopJavaBridge(settings);
    g_game->bridge->onToast = [](const std::string& text) { MainScene::showToast(text); };
    g_game->bridge->opener().setRunner([](const std::vector<std::string>& argv) {
        if (argv.empty()) return false;
        openInNewTab(argv.back().c_str());
        return true;
    });
    setJavaBridge(g_game->bridge);

    eng::HostOptions ho;
    ho.width = pageWidth();
    ho.height = pageHeight();
    if (!g_game->host.open(ho)) return 1;
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    g_game->host.onBackground = [] { hostEnteredBackground(); };
    g_game->host.onForeground = [] { hostWillEnterForeground(); };
    eng::Size frameSize = director->getFrameSize();
    if (!hostNativeInit(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height))) return 1;
    watchVisibility();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
