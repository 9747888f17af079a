/*
 * Turns the host's calls into launch, pause, resume, frame and Back key handling. Two flags shared
 * by these functions, launched and in background, turn repeated or untimely calls into no-ops.
 * hostNativeInit has to run before hostStepFrame advances anything.
 */
#include "app/HostEntryPoints.h"

#include "app/GameApplication.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/HostTouches.h"

namespace {
bool s_launched = false;
bool s_inBackground = false;
}  // namespace

void hostLibraryLoaded(void* javaVm) {
    // The JNI glue hands the VM to the engine's bridge itself; nothing else needs it here.
    eng::logDebug("library loaded (vm %s)", javaVm ? "present" : "absent");
}

bool hostNativeInit(int width, int height) {
    if (s_launched) return true;
    s_launched = true;
    // Must precede the launch step, which computes the design resolution from this size.
    eng::Director::getInstance()->setFrameSize(
        eng::Size(static_cast<float>(width), static_cast<float>(height)));
    GameApplication* app = GameApplication::sharedApplication();
    app->initialize();
    return app->applicationDidFinishLaunching();
}

bool hostLaunched() {
    return s_launched;
}

void hostEnteredBackground() {
    if (s_inBackground) return;
    s_inBackground = true;
    // A finger on the screen when the app leaves it is cancelled, never lifted.
    eng::cancelHostTouches();
    GameApplication::sharedApplication()->applicationDidEnterBackground();
}

void hostWillEnterForeground() {
    if (!s_inBackground) return;
    s_inBackground = false;
    GameApplication::sharedApplication()->applicationWillEnterForeground();
}

bool hostInBackground() {
    return s_inBackground;
}

bool hostStepFrame() {
    eng::Director* d = eng::Director::getInstance();
    if (d->isEnding()) return false;
    // Idle is not ended: true tells the host to keep calling.
    if (!s_launched || s_inBackground || !d->isAnimating()) return true;
    // Passes the fixed interval, not measured time: at 1/60 s, a host calling 30 times a second
    // plays at half speed.
    d->step(d->getAnimationInterval());
    return !d->isEnding();
}

void hostKeyBack() {
    if (!s_launched || s_inBackground) return;
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
}
