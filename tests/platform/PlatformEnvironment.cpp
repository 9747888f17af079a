// One headless host for the platform tests: the clipboard is SDL's, as the desktop host has it,
// and the texts of the notices come from the game's configuration.
#include "support/GameHostEnvironment.h"

namespace {
::testing::Environment* const s_env =
    ::testing::AddGlobalTestEnvironment(new GameHostEnvironment({GD_TEST_ASSETS}, "platform"));
}
