// The native entry points the phone's Java host calls: library load and the three hooks of the
// bridge class. They run on the engine's main thread (the host's GL thread).
#include <jni.h>

#include "app/HostEntryPoints.h"
#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformUtil.h"
#include "platform/jni/JniJavaBridge.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    static JniJavaBridge bridge;
    setJavaBridge(&bridge);
    hostLibraryLoaded(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_utils_JniUtils_addScore(JNIEnv*, jclass, jint value) {
    eng::logLine("jni addScore: %d", static_cast<int>(value));
    GameConfig::shareConfig()->addCoins(static_cast<int>(value));
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_utils_JniUtils_pauseGame(JNIEnv*, jclass) {
    PlatformUtil::pause();
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_utils_JniUtils_resumeGame(JNIEnv*, jclass) {
    PlatformUtil::resume();
}

}  // extern "C"
