// A real JVM for a test, started in a forked child (a process can create only one JVM); the
// test fails when the child reports failures.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace jvmtest {

// Where the test's Java classes are compiled: "full" and "partial" stand-ins for older hosts,
// and the shipped host classes (with "shipped" for the test's own services).
std::string classDir(const std::string& name);
std::string shippedClassPath();

// Runs body in a child with its own JVM on classPath and the JNI bridge installed.
void inChildJvm(const std::string& classPath, const std::function<void(JNIEnv*)>& body);

// A static String field of a class (slash-separated path), as UTF-8.
std::string staticString(JNIEnv* env, const char* classPath, const char* field);

}  // namespace jvmtest
