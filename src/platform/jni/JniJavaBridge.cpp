/*
 * Calls static Java methods through JNI and keeps nothing between calls. The three call methods
 * look the method up with a signature chosen from its name, make the call, clear a Java exception
 * and release their local references. When the lookup fails, callVoid does nothing, callInt
 * returns 300 and callBool returns true.
 */
#include "platform/jni/JniJavaBridge.h"

#include <cstdlib>
#include <cstring>

#include "engine/jni/JniHelper.h"

namespace {

// JNI finds a method by name and descriptor together, so each string must match the Java
// declaration exactly. An unlisted name is taken as one String in, nothing back; a method of
// another shape needs its own line.
const char* signatureOf(const char* name) {
    if (!std::strcmp(name, "callLanguage")) return "(Ljava/lang/String;)I";
    if (!std::strcmp(name, "isNetworkAvailable")) return "()Z";
    return "(Ljava/lang/String;)V";
}

}  // namespace

bool JniJavaBridge::hasStaticMethod(const char* name, const char* signature) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJniUtilsClass, name, signature)) return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

void JniJavaBridge::callVoid(const char* name, const char* argument) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJniUtilsClass, name, signatureOf(name))) return;
    jstring arg = eng::JniHelper::newString(info.env, argument);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, arg);
    // An exception left pending would make most later JNI calls invalid.
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    info.env->DeleteLocalRef(arg);
    info.env->DeleteLocalRef(info.classID);
}

int JniJavaBridge::callInt(const char* name, const char* argument) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJniUtilsClass, name, signatureOf(name))) return 300;
    jstring arg = eng::JniHelper::newString(info.env, argument);
    jint r = info.env->CallStaticIntMethod(info.classID, info.methodID, arg);
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    info.env->DeleteLocalRef(arg);
    info.env->DeleteLocalRef(info.classID);
    return r;
}

bool JniJavaBridge::callBool(const char* name) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJniUtilsClass, name, signatureOf(name))) return true;
    jboolean r = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    info.env->DeleteLocalRef(info.classID);
    return r == JNI_TRUE;
}

char* jstringToChar(JNIEnv* env, jstring s) {
    std::string text = eng::JniHelper::jstringToString(env, s);
    if (text.empty()) return nullptr;
    // One byte more for the terminator: "abc" takes 4 bytes. A failed malloc also gives null.
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}
