// Puts the map and the panels where the shell and the level view look for them: the level map
// and the retry tip behind the shell's screen factory, and the pause, result and tutorial panels
// behind the level view's hooks. Called once at start.
#pragma once

void installScreens();
