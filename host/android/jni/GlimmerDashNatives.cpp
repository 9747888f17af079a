// The natives of com.qorvane.glimmerDash.GlimmerDashNative: the activity's lifecycle and its GL
// view's frames, touches and Back. All run on the view's render thread (the engine's main
// thread). Here the frame is drawn into an off-screen target the host can read back; a phone
// build puts the same frame on the GL surface.
#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/HostEntryPoints.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostTouches.h"
#include "engine/resource/FileUtils.h"

namespace {

// The surface the game draws into. Never destroyed: the process ends with it.
eng::Host* s_surface = nullptr;

// MotionEvent's actions, one pointer at a time (the view turns POINTER_DOWN/UP into these).
constexpr int kActionDown = 0;
constexpr int kActionUp = 1;
constexpr int kActionMove = 2;
constexpr int kActionCancel = 3;

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeInit(JNIEnv* env, jclass,
                                                                                     jint width, jint height,
                                                                                     jstring writablePath,
                                                                                     jstring assetPath) {
    if (hostLaunched()) return JNI_TRUE;  // a new surface: the game goes on as it is
    const std::string writable = eng::JniHelper::jstringToString(env, writablePath);
    const std::string assets = eng::JniHelper::jstringToString(env, assetPath);
    if (width <= 0 || height <= 0 || writable.empty() || assets.empty()) {
        eng::logLine("nativeInit: refused (surface %d x %d, writable \"%s\", assets \"%s\")",
                     static_cast<int>(width), static_cast<int>(height), writable.c_str(), assets.c_str());
        return JNI_FALSE;
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setSearchPaths({assets});
    files.setWritablePath(writable);
    eng::HostOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    auto surface = std::make_unique<eng::Host>();
    if (!surface->open(options)) return JNI_FALSE;
    s_surface = surface.release();
    eng::logLine("nativeInit: %d x %d, data in \"%s\"", static_cast<int>(width), static_cast<int>(height),
                 files.getWritablePath().c_str());
    return hostNativeInit(width, height) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeRender(JNIEnv*, jclass) {
    return hostStepFrame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeOnPause(JNIEnv*, jclass) {
    if (hostLaunched()) hostEnteredBackground();
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeOnResume(JNIEnv*, jclass) {
    if (hostLaunched()) hostWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeKeyBack(JNIEnv*, jclass) {
    hostKeyBack();
}

JNIEXPORT void JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeTouch(JNIEnv*, jclass,
                                                                                  jint action, jint id,
                                                                                  jfloat x, jfloat y) {
    if (!hostLaunched() || hostInBackground()) return;
    eng::TouchPhase phase;
    switch (action) {
        case kActionDown:
            phase = eng::TouchPhase::Began;
            break;
        case kActionUp:
            phase = eng::TouchPhase::Ended;
            break;
        case kActionMove:
            phase = eng::TouchPhase::Moved;
            break;
        case kActionCancel:
            phase = eng::TouchPhase::Cancelled;
            break;
        default:
            eng::logLine("nativeTouch: unknown action %d ignored", static_cast<int>(action));
            return;
    }
    // Surface pixels are frame pixels: the off-screen frame has the surface's design size.
    if (!eng::feedHostTouch(phase, static_cast<int>(id), eng::Vec2(x, y)))
        eng::logDebug("nativeTouch: pointer %d is not down", static_cast<int>(id));
}

JNIEXPORT jintArray JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeFrameSize(JNIEnv* env,
                                                                                           jclass) {
    jintArray out = env->NewIntArray(2);
    if (!out) return nullptr;
    const jint values[2] = {s_surface ? s_surface->frameWidth() : 0,
                            s_surface ? s_surface->frameHeight() : 0};
    env->SetIntArrayRegion(out, 0, 2, values);
    return out;
}

JNIEXPORT jintArray JNICALL Java_com_qorvane_glimmerDash_GlimmerDashNative_nativeReadFrame(JNIEnv* env,
                                                                                           jclass) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!s_surface || !s_surface->readPixels(pixels, w, h)) return nullptr;
    const jsize count = static_cast<jsize>(pixels.size());
    jintArray out = env->NewIntArray(count);
    if (!out) return nullptr;
    env->SetIntArrayRegion(out, 0, count, reinterpret_cast<const jint*>(pixels.data()));
    return out;
}

}  // extern "C"
