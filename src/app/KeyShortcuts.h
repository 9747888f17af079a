// Keys that work on every screen: the key focus (arrows, Enter, Space) and M for mute.
#pragma once

// Idempotent; again after a director reset.
void installKeyShortcuts();
