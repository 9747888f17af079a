/*
 * Wraps the host's static methods. A call first goes through lookUp(), which logs whether the
 * installed bridge has the method, and then either reaches the bridge or takes the fallback.
 * command() and member() build the JSON text that callJni() carries. The bridge is a borrowed
 * pointer, so whoever installs it must keep it alive while it is set.
 */
#include "platform/JniUtil.h"

#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "platform/JavaBridge.h"

const char* const kJniUtilsClass = "com/qorvane/glimmerDash/utils/JniUtils";

namespace {

IJavaBridge*& bridgeSlot() {
    static IJavaBridge* bridge = nullptr;
    return bridge;
}

bool lookUp(const char* name, const char* sig) {
    // No bridge counts as a missing method, so after true the callers use javaBridge() without a
    // null test.
    IJavaBridge* b = javaBridge();
    bool found = b && b->hasStaticMethod(name, sig);
    if (found)
        eng::logLine("jni->%s/callJni:此函数存在", kJniUtilsClass);
    else
        eng::logLine("jni->%s/callJni:此函数不存在", kJniUtilsClass);
    return found;
}

constexpr const char* kStringToVoid = "(Ljava/lang/String;)V";

}  // namespace

IJavaBridge* javaBridge() {
    return bridgeSlot();
}
void setJavaBridge(IJavaBridge* bridge) {
    bridgeSlot() = bridge;
}

void JniUtil::callJni(const char* command) {
    if (!lookUp("callJni", kStringToVoid)) return;
    javaBridge()->callVoid("callJni", command ? command : "");
    eng::logLine("jni-java函数执行完毕");
}

int JniUtil::callLanguage(const char* command) {
    if (!lookUp("callLanguage", "(Ljava/lang/String;)I")) return 300;
    int r = javaBridge()->callInt("callLanguage", command ? command : "");
    eng::logLine("jni-java函数执行完毕");
    return r;
}

void JniUtil::copyFileToSdcard(const char* path) {
    if (!lookUp("copyFileToSdcard", kStringToVoid)) return;
    javaBridge()->callVoid("copyFileToSdcard", path ? path : "");
    eng::logLine("jni-java函数执行完毕");
}

bool JniUtil::isNetworkAvailable() {
    if (!lookUp("isNetworkAvailable", "()Z")) return true;
    bool r = javaBridge()->callBool("isNetworkAvailable");
    eng::logLine("jni-java函数执行完毕");
    return r;
}

// group and func go in unescaped and must fit in head; attr is appended outside it and may have
// any length. command("ad", "openBanner", "") gives {"group":"ad", "func":"openBanner",
// "attr":{}}.
std::string JniUtil::command(const char* group, const char* func, const std::string& attr) {
    char head[256];
    snprintf(head, sizeof head, "{\"group\":\"%s\", \"func\":\"%s\", \"attr\":{", group, func);
    return std::string(head) + attr + "}}";
}

std::string JniUtil::member(const char* key, const std::string& value) {
    return "\"" + std::string(key) + "\":\"" + jsonEscape(value) + "\"";
}
