// The phone's Java bridge: the four static methods of "com/qorvane/glimmerDash/utils/JniUtils",
// looked up through JNI at every call.
#pragma once

#include <jni.h>

#include "platform/JavaBridge.h"

class JniJavaBridge : public IJavaBridge {
public:
    bool hasStaticMethod(const char* name, const char* signature) override;
    void callVoid(const char* name, const char* argument) override;
    int callInt(const char* name, const char* argument) override;
    bool callBool(const char* name) override;
};

// A newly allocated, NUL-terminated UTF-8 copy of the Java string (free() it), or null when empty.
char* jstringToChar(JNIEnv* env, jstring s);
