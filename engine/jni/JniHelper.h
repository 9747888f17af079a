// The engine's Java bridge: holds the Java VM handed over at library load, finds static methods
// by class path, name and signature, and converts Java strings. Built only where a JDK is found.
#pragma once

#include <jni.h>

#include <string>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();
    // False (and no pending Java exception) when the class or the method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                    const char* signature);
    // Java strings carry UTF-16; the engine's texts are UTF-8. These convert properly both ways
    // (JNI's own "UTF" calls speak a modified UTF-8 that breaks on characters past U+FFFF), with
    // a malformed byte read as U+FFFD.
    static std::string jstringToString(JNIEnv* env, jstring s);
    static jstring newString(JNIEnv* env, const char* utf8);
};

}  // namespace eng
