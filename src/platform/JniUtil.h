// Low-level calls of the host's static Java methods, with the logs and the fallbacks used when
// a method is missing: nothing for "callJni" and "copyFileToSdcard", 300 for "callLanguage",
// true (online) for "isNetworkAvailable".
#pragma once

#include <string>

class JniUtil {
public:
    static void callJni(const char* command);
    static int callLanguage(const char* command);
    static void copyFileToSdcard(const char* path);
    static bool isNetworkAvailable();

    // {"group":"%s", "func":"%s", "attr":{%s}} with attr given as a ready-made fragment.
    static std::string command(const char* group, const char* func, const std::string& attr);
    // A JSON string member "key":"value" with the value escaped.
    static std::string member(const char* key, const std::string& value);
};
