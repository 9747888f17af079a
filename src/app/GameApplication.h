// GameApplication: the application object the host creates once. Its launch step fixes the
// design resolution and frame interval, starts the analytics service and runs the loading
// scene; it pauses and resumes the frame loop and the sound with the app's background state.
#pragma once

class GameApplication {
public:
    // The single instance, created by the host's native init (or the desktop main).
    static GameApplication* sharedApplication();

    // Seeds the random numbers, ignores broken pipes, frees unused images on a memory warning.
    void initialize();
    // The launch step; false when the loading scene cannot be built.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // Where the level view puts its panels and countdown, and the modal count it respects.
    static void installShellHooks();

    static constexpr int kMemoryWarningEvent = -107;

private:
    int m_memoryListener = 0;
};
