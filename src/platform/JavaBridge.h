// The host side of the four static Java methods the game calls. On the phone a JNI bridge
// finds them on "com/qorvane/glimmerDash/utils/JniUtils"; on the desktop the desktop host
// answers them itself. Lookups happen at every call, as a host may lack a method.
#pragma once

#include <string>

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    virtual bool hasStaticMethod(const char* name, const char* signature) = 0;
    // "callJni" and "copyFileToSdcard": (Ljava/lang/String;)V
    virtual void callVoid(const char* name, const char* argument) = 0;
    // "callLanguage": (Ljava/lang/String;)I
    virtual int callInt(const char* name, const char* argument) = 0;
    // "isNetworkAvailable": ()Z
    virtual bool callBool(const char* name) = 0;
};

// The bridge in use; null reads as a host that has none of the methods.
IJavaBridge* javaBridge();
void setJavaBridge(IJavaBridge* bridge);

extern const char* const kJniUtilsClass;
