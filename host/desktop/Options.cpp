/*
 * Turns the command line into a DesktopOptions in one pass from left to right. Flags that take a
 * value fetch it through a small helper that also moves the index on, and numbers, sizes and
 * languages are checked on the spot. The first mistake fills the error text and ends the pass, so
 * the caller must look at error before it uses the other fields.
 */
#include "Options.h"

#include <cstdlib>
#include <cstring>

const char* usageText() {
    return "usage: glimmer-dash [flags]\n"
           "  --headless           run without a window (software renderer, no display needed)\n"
           "  --frames N           quit after N frames\n"
           "  --screenshot FILE    write a PNG of the last frame\n"
           "  --window WxH         window size in pixels (the design resolution follows it)\n"
           "  --fullscreen         start fullscreen (F11 or Alt+Enter switch; both are kept for next time)\n"
           "  --data-dir DIR       where the profile is kept (default ~/.local/share/glimmer-dash)\n"
           "  --assets DIR         the built assets folder (default: found beside the binary)\n"
           "  --lang L             en, zh-Hans or zh-Hant (default from LANG)\n"
           "  --params-url URL     fetch the remote parameters from URL (default GD_PARAMS_URL)\n"
           "  --offline            play as if there were no network (no remote parameters)\n"
           "  --print-profile      print the balances, stars and open levels of the data dir, then exit\n"
           "  --inspect-map FILE   print a TMX map's sizes, layers, object groups and walkable cells, then "
           "exit\n"
           "  --play N             start level N directly, skipping the title and the map\n"
           "  --replay FILE        feed a recorded input script (frame 0 = first frame on stage)\n"
           "  --record FILE        write the input of this run as such a script\n"
           "  --gallery            open the widget gallery instead of the game\n"
           "  --help               this text\n";
}

DesktopOptions parseOptions(int argc, char** argv) {
    DesktopOptions o;
    // i is taken by reference so that the next turn does not read the value as a flag. Whatever
    // follows counts as the value, even another flag: "--screenshot --headless" names a file
    // "--headless".
    auto need = [&](int& i) -> const char* {
        if (i + 1 >= argc) {
            o.error = std::string("missing value after ") + argv[i];
            return nullptr;
        }
        return argv[++i];
    };
    // A flag given twice keeps its last value, since the later one simply overwrites the field.
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const char* a = argv[i];
        const char* v = nullptr;
        if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
        } else if (!std::strcmp(a, "--frames")) {
            // A null from need means its error is already set, so the branch only has to skip the
            // value.
            if ((v = need(i))) {
                char* end = nullptr;
                o.frames = std::strtol(v, &end, 10);
                // strtol stops at the first character that is no digit: "12x" leaves end on 'x'
                // and is refused, and "-5" is refused for its sign.
                if (*end || o.frames < 0) o.error = "--frames needs a whole number";
            }
        } else if (!std::strcmp(a, "--screenshot")) {
            if ((v = need(i))) o.screenshot = v;
        } else if (!std::strcmp(a, "--window")) {
            // sscanf must fill both numbers: "768" fills one and is refused. With a least side of
            // 64, a windowW of 0 can only mean that no size was given.
            if ((v = need(i)) && (std::sscanf(v, "%dx%d", &o.windowW, &o.windowH) != 2 || o.windowW < 64 ||
                                  o.windowH < 64 || o.windowW > 8192 || o.windowH > 8192))
                o.error = "--window needs WxH, for example 768x1366";
        } else if (!std::strcmp(a, "--data-dir")) {
            if ((v = need(i))) o.dataDir = v;
        } else if (!std::strcmp(a, "--assets")) {
            if ((v = need(i))) o.assetsDir = v;
        } else if (!std::strcmp(a, "--lang")) {
            if ((v = need(i))) {
                o.lang = v;
                if (o.lang != "en" && o.lang != "zh-Hans" && o.lang != "zh-Hant")
                    o.error = "--lang takes en, zh-Hans or zh-Hant";
            }
        } else if (!std::strcmp(a, "--params-url")) {
            if ((v = need(i))) o.paramsUrl = v;
        } else if (!std::strcmp(a, "--play")) {
            if ((v = need(i))) {
                char* end = nullptr;
                long n = std::strtol(v, &end, 10);
                // An accepted number lies from 1 to 100000, so it fits an int and never looks like
                // the 0 that means a normal start.
                if (*end || n < 1 || n > 100000) o.error = "--play needs a level number";
                o.play = static_cast<int>(n);
            }
        } else if (!std::strcmp(a, "--replay")) {
            if ((v = need(i))) o.replay = v;
        } else if (!std::strcmp(a, "--record")) {
            if ((v = need(i))) o.record = v;
        } else if (!std::strcmp(a, "--offline")) {
            o.offline = true;
        } else if (!std::strcmp(a, "--print-profile")) {
            o.printProfile = true;
        } else if (!std::strcmp(a, "--fullscreen")) {
            o.fullscreen = true;
        } else if (!std::strcmp(a, "--gallery")) {
            o.gallery = true;
        } else if (!std::strcmp(a, "--inspect-map")) {
            if ((v = need(i))) o.inspectMap = v;
        } else {
            o.error = std::string("unknown flag ") + a;
        }
    }
    return o;
}
