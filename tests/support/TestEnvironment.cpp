// The environment every test binary runs in, set from inside the binary so it holds however the
// test is started (ctest passes only the first variable of a list to discovered tests).
#include <cstdlib>

namespace {

struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} g_headlessDrivers;

}  // namespace

// Read by the sanitizer runtimes at start-up; unused in a normal build.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" GD_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
