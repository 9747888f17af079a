// Opens one headless host for the whole widget test binary: pictures need a renderer, and the
// window is the 640 x 1366 design the screens are laid out for. Pictures come from the test
// fixtures first, then from the built assets (fonts, the configuration scripts). The settings
// go to a fresh store of their own.
#include "support/GameHostEnvironment.h"
#include "ui/TestHost.h"

namespace {

GameHostEnvironment* const s_env = static_cast<GameHostEnvironment*>(::testing::AddGlobalTestEnvironment(
    new GameHostEnvironment({GD_TEST_FIXTURES "/ui", GD_TEST_ASSETS}, "ui")));

}  // namespace

eng::Host& testHost() {
    return s_env->host();
}
