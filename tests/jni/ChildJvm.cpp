/*
 * Runs test code against a fresh Java VM in a forked child, since a process can hold only one VM
 * and each class path needs its own. The child starts the VM, installs the Java bridge, runs the
 * body and reports by exit code: 0 for passed, 1 for failed checks, 3 for no VM. The parent waits
 * and turns that code into a test result.
 */
#include "jni/ChildJvm.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/jni/JniHelper.h"
#include "platform/JavaBridge.h"
#include "platform/jni/JniJavaBridge.h"

namespace jvmtest {
namespace {

JNIEnv* startJvm(const std::string& classPath) {
    std::string opt = "-Djava.class.path=" + classPath;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(opt.c_str());
    options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    eng::JniHelper::setJavaVM(vm);
    return env;
}

}  // namespace

std::string classDir(const std::string& name) {
    return std::string(GD_BINARY_DIR) + "/java/" + name;
}

std::string shippedClassPath() {
    return std::string(GD_BINARY_DIR) + "/android-java:" + classDir("shipped");
}

void inChildJvm(const std::string& classPath, const std::function<void(JNIEnv*)>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        JNIEnv* env = startJvm(classPath);
        if (!env) _exit(3);
        static JniJavaBridge bridge;
        setJavaBridge(&bridge);
        body(env);
        fflush(nullptr);
        // Failures recorded here exist only in the child's memory, so the exit code has to carry
        // them.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

std::string staticString(JNIEnv* env, const char* classPath, const char* field) {
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, which must be cleared before further
        // JNI calls.
        env->ExceptionClear();
        ADD_FAILURE() << "no class " << classPath;
        return "";
    }
    jfieldID id = env->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    if (!id) {
        env->ExceptionClear();
        ADD_FAILURE() << "no field " << field;
        return "";
    }
    auto s = static_cast<jstring>(env->GetStaticObjectField(cls, id));
    return eng::JniHelper::jstringToString(env, s);
}

}  // namespace jvmtest
