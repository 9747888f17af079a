/*
 * Forwards the host's calls to the single application object and makes sure the launch sequence
 * runs once per process.
 */
#include "app/HostEntryPoints.h"

#include "app/GameApplication.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"

namespace {
bool s_launched = false;
}

void hostLibraryLoaded(void* javaVm) {
    // The JNI glue hands the VM to the engine's bridge itself; nothing else needs it here.
    eng::logDebug("library loaded (vm %s)", javaVm ? "present" : "absent");
}

bool hostNativeInit(int width, int height) {
    if (s_launched) return true;
    // Set before the launch rather than after it, so a further call returns at once even if the
    // launch did not succeed.
    s_launched = true;
    // The launch step reads this size to choose the design resolution, so it has to be set first.
    eng::Director::getInstance()->setFrameSize(
        eng::Size(static_cast<float>(width), static_cast<float>(height)));
    GameApplication* app = GameApplication::sharedApplication();
    app->initialize();
    return app->applicationDidFinishLaunching();
}

void hostEnteredBackground() {
    GameApplication::sharedApplication()->applicationDidEnterBackground();
}
void hostWillEnterForeground() {
    GameApplication::sharedApplication()->applicationWillEnterForeground();
}
