// The entry points a host calls into the game: the phone's activity through its native glue,
// the desktop main directly. Each is safe to call more than once where the phone may do so.
#pragma once

// The Java VM (or null on the desktop) for the engine's bridge.
void hostLibraryLoaded(void* javaVm);
// Sets the frame size and runs the application once; later calls (a new surface) do nothing.
// False when the launch failed.
bool hostNativeInit(int width, int height);
bool hostLaunched();
// Background cancels every live touch first; a repeated call does nothing.
void hostEnteredBackground();
void hostWillEnterForeground();
bool hostInBackground();
// One frame of exactly the frame interval; nothing while in the background or before the
// launch. False once the game has ended (the host then closes).
bool hostStepFrame();
// The Back key.
void hostKeyBack();
