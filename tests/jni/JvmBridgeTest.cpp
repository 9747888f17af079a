// Starts a real JVM (one per forked child) with Java classes written for the test, standing in
// for hosts of several versions, and checks what reaches Java and the fallbacks of a host
// lacking methods.
#include <gtest/gtest.h>
#include <jni.h>
#include <string>

#include "config/GameConfig.h"
#include "engine/jni/JniHelper.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "jni/ChildJvm.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/JniUtil.h"
#include "platform/jni/JniJavaBridge.h"

namespace {

using jvmtest::inChildJvm;

// Ties the shared helper to the bridge class, so the tests name only the field; slots recorded by
// Java are read back this way.
std::string staticString(JNIEnv* env, const char* field) {
    return jvmtest::staticString(env, kJniUtilsClass, field);
}

const std::string kClasses = std::string(GD_BINARY_DIR) + "/java";

}  // namespace

extern "C" {
// C linkage makes these declarations match the unmangled names under which JNI finds the
// functions; the tests then call them directly, with no Java caller.
jint JNI_OnLoad(JavaVM* vm, void*);
void Java_com_qorvane_glimmerDash_utils_JniUtils_addScore(JNIEnv*, jclass, jint value);
}

TEST(JvmBridge, CommandTextsReachJava) {
    inChildJvm(kClasses + "/full", [](JNIEnv* env) {
        std::string toast = JniUtil::command("toast", "toast", JniUtil::member("message", "网络不可以用"));
        JniUtil::callJni(toast.c_str());
        EXPECT_EQ(staticString(env, "lastCommand"), toast);
        std::string lang = JniUtil::command("language", "language", "");
        // The full host answers 2 and the fallback is 300, so the number alone tells whether Java
        // was asked.
        EXPECT_EQ(JniUtil::callLanguage(lang.c_str()), 2);
        EXPECT_EQ(staticString(env, "lastLanguageCommand"), lang);
        // False is Java's own answer here; without the method the result is true, as the next test
        // expects.
        EXPECT_FALSE(JniUtil::isNetworkAvailable());
        JniUtil::copyFileToSdcard("/data/default_share.jpg");
        EXPECT_EQ(staticString(env, "lastCopied"), "/data/default_share.jpg");
    });
}

TEST(JvmBridge, AHostLackingMethodsGivesTheFallbacks) {
    inChildJvm(kClasses + "/partial", [](JNIEnv* env) {
        EXPECT_EQ(JniUtil::callLanguage("{}"), 300);
        EXPECT_TRUE(JniUtil::isNetworkAvailable());
        JniUtil::callJni("{\"group\":\"about\", \"func\":\"feedback\", \"attr\":{}}");
        EXPECT_EQ(staticString(env, "lastCommand"),
                  "{\"group\":\"about\", \"func\":\"feedback\", \"attr\":{}}");
        // A failed JNI method lookup leaves a Java exception pending, and further JNI calls are
        // not allowed until it is cleared, so none may remain after the fallbacks.
        EXPECT_FALSE(env->ExceptionCheck());
    });
}

TEST(JvmBridge, JavaStringsCopyToUtf8) {
    inChildJvm(kClasses + "/full", [](JNIEnv* env) {
        jstring s = env->NewStringUTF("蓝橙 share");
        char* c = jstringToChar(env, s);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c, "蓝橙 share");
        // The buffer belongs to the caller and is released with free, not delete[].
        free(c);
        // An empty Java string gives null rather than "", so a caller has to test the pointer
        // before reading it.
        EXPECT_EQ(jstringToChar(env, env->NewStringUTF("")), nullptr);
    });
}

TEST(JvmBridge, LibraryLoadInstallsTheBridgeAndAddScoreCreditsCoins) {
    inChildJvm(kClasses + "/full", [](JNIEnv* env) {
        // inChildJvm has already installed a bridge; dropping it first makes the answer 2 below
        // depend on JNI_OnLoad having set a new one.
        setJavaBridge(nullptr);
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
        EXPECT_EQ(JniUtil::callLanguage("{}"), 2);  // answered by Java again

        std::string dir = std::string(GD_BINARY_DIR) + "/test-data/jni-store";
        eng::makeDirectories(dir);
        // Clears the store of an earlier run; a missing file is fine, so the result is ignored.
        std::remove((dir + "/store.db").c_str());
        eng::FileUtils::getInstance().setWritablePath(dir);
        ASSERT_TRUE(eng::UserDefault::getInstance().open(dir + "/store.db"));
        GamePlayer* player = Singleton<GamePlayer>::getInstance();
        // Only the difference is checked, so the test holds for any starting number of coins.
        int before = player->getCoins();
        Java_com_qorvane_glimmerDash_utils_JniUtils_addScore(env, nullptr, 25);
        EXPECT_EQ(player->getCoins(), before + 25);
    });
}
