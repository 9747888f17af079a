/*
 * Keeps one process-wide Java VM pointer and derives the rest from it. setJavaVM must run first:
 * without it getEnv gives null and getStaticMethodInfo fails. A successful lookup leaves the
 * caller with a local class reference.
 */
#include "engine/jni/JniHelper.h"

namespace eng {
namespace {
JavaVM* s_vm = nullptr;
}

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm = vm;
}
JavaVM* JniHelper::getJavaVM() {
    return s_vm;
}

JNIEnv* JniHelper::getEnv() {
    if (!s_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint r = s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // Only a detached thread is attached here. After other GetEnv errors, such as an unsupported
    // version, env is null and is returned as such.
    if (r == JNI_EDETACHED && s_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (!cls || env->ExceptionCheck()) {
        // A pending Java exception makes most later JNI calls illegal, so it must not outlive the
        // failed lookup.
        env->ExceptionClear();
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (!id || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring s) {
    if (!env || !s) return "";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return "";
    std::string out(chars);
    // The copy is made first, because chars is invalid after the release.
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace eng
