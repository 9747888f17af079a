// The shipped Java bridge class, unchanged, behind the real JNI bridge: the game's own command
// texts reach the platform services with every text intact.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "jni/ChildJvm.h"
#include "platform/JavaBridge.h"
#include "platform/JniUtil.h"
#include "platform/PlatformUtil.h"

namespace {

constexpr const char* kServices = "com/qorvane/glimmerDash/test/RecordingServices";

// Must run before a command is sent, in the same JVM as the test. It returns void because the
// ASSERT macros need that of the function they stand in.
void installServices(JNIEnv* env) {
    jclass cls = env->FindClass(kServices);
    ASSERT_NE(cls, nullptr);
    // "()V" is the signature of a static method with no arguments and no result; a different one
    // in Java would make the lookup return null.
    jmethodID install = env->GetStaticMethodID(cls, "install", "()V");
    ASSERT_NE(install, nullptr);
    env->CallStaticVoidMethod(cls, install);
    ASSERT_FALSE(env->ExceptionCheck());
}

std::string recorded(JNIEnv* env, const char* field) {
    return jvmtest::staticString(env, kServices, field);
}

// Texts the game sends: its own, the remote parameters' (anything a server holds) and paths.
struct TextCase {
    // Shown through SCOPED_TRACE when a check fails, since the text itself may be empty or
    // unprintable.
    const char* name;
    std::string text;
};

// Each row breaks a different kind of careless escaping. The row "a\\\"b" is the four characters
// a, \, ", b: escaping only the quote would send a\\"b, where the pair reads as one backslash and
// the quote ends the string early. No text holds a NUL, because they travel as C strings.
const TextCase kTexts[] = {
    {"plain", "Level 1"},
    {"empty", ""},
    {"windows path", "C:\\new folder\\table.txt"},
    {"quotes", "say \"hi\" and \"bye\""},
    {"backslash before a quote", "a\\\"b"},
    {"trailing backslash", "ends with \\"},
    {"escaped-looking text", "a\\nb \\t \\u0041 \\\\"},
    {"line breaks", "line 1\nline 2\r\nline 3\r"},
    {"tab", "a\tb"},
    {"control characters", "\x01\x02\x1b\x1f end"},
    {"JSON-looking text", "{\"group\":\"about\", \"func\":\"forward\"}, \"url\":\"x\""},
    {"simplified Chinese", "网络不可以用，是被偷走了吗？"},
    {"traditional Chinese and signs", "《藍橙》「好玩」…"},
    {"beyond the basic plane", "分享 😀 𠀀"},
    {"mixed", "我正在玩《蓝橙》\n\"C:\\tmp\"\t😀 \\u4e2d"},
};

}  // namespace

TEST(ShippedJniUtils, EveryTextTheGameSendsReachesTheServicesUnchanged) {
    jvmtest::inChildJvm(jvmtest::shippedClassPath(), [](JNIEnv* env) {
        installServices(env);
        for (const TextCase& c : kTexts) {
            SCOPED_TRACE(c.name);
            PlatformUtil::toast(c.text.c_str());
            // Every text differs from the one before it, so a call that never arrives leaves the
            // previous value in the field and fails here.
            EXPECT_EQ(recorded(env, "lastToast"), c.text);
            PlatformUtil::forward(c.text.c_str());
            EXPECT_EQ(recorded(env, "lastUrl"), c.text);
            // The native share's command, with every member carrying the text.
            std::string attr = JniUtil::member("msgTitle", c.text) + "," +
                               JniUtil::member("msgText", c.text) + "," + JniUtil::member("imgPath", c.text);
            // The caller joins the members with commas itself; with the same text in all three, a
            // badly escaped first member would spoil the ones after it.
            JniUtil::callJni(JniUtil::command("share", "", attr).c_str());
            EXPECT_EQ(recorded(env, "lastShareTitle"), c.text);
            EXPECT_EQ(recorded(env, "lastShareText"), c.text);
            EXPECT_EQ(recorded(env, "lastShareImage"), c.text);
            JniUtil::copyFileToSdcard(c.text.c_str());
            EXPECT_EQ(recorded(env, "lastCopied"), c.text);
        }
    });
}

TEST(ShippedJniUtils, EachCommandReachesItsService) {
    jvmtest::inChildJvm(jvmtest::shippedClassPath(), [](JNIEnv* env) {
        installServices(env);
        // The raw answer 2 comes back as 301, so systemLanguage translates the host's number
        // instead of passing it on.
        EXPECT_EQ(PlatformUtil::systemLanguage(), 301);  // the services answer 2
        PlatformUtil::feedback();
        PlatformUtil::followWechat();
        EXPECT_FALSE(recorded(env, "lastUrl").empty());
        PlatformUtil::checkAdWallScore();  // promotion: the host may ignore it
        JniUtil::callJni("not a command");
        // This text names a real command but stops inside a string; like the line before, it must
        // neither reach a service nor leave an exception.
        JniUtil::callJni("{\"group\":\"toast\", \"func\":\"toast\", \"attr\":{\"message\":\"cut");
        // Pins the order and the number of calls at once: a repeated, missing or extra entry
        // changes the string.
        EXPECT_EQ(recorded(env, "calls"), "language feedback network openUrl");
        EXPECT_FALSE(env->ExceptionCheck());
    });
}
