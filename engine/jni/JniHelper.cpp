/*
 * Reaches Java through one process-wide VM pointer, which must be set before getEnv can give an
 * environment and a method lookup can succeed. Text crosses the bridge one code point at a time:
 * UTF-16 units are joined and written as UTF-8 one way, UTF-8 bytes are decoded and split into
 * units the other way.
 */
#include "engine/jni/JniHelper.h"

#include <cstddef>
#include <string>

namespace eng {
namespace {

JavaVM* s_vm = nullptr;

// Expects a valid code point; the caller has already replaced lone surrogates. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from p (advanced past it); a malformed or overlong sequence, a surrogate or a
// value past U+10FFFF gives U+FFFD and skips one byte.
char32_t decodeUtf8(const unsigned char*& p) {
    const unsigned char b = *p;
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs this length; anything below it is overlong, as C0 80 would be
    // for zero.
    char32_t least = 0;
    if (b < 0x80) {
        ++p;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07, least = 0x10000;
    } else {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        // The terminating zero is no continuation byte, so a cut-off sequence stops here and the
        // loop doesn't read past the end.
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        ++p;
        return 0xFFFD;
    }
    p += extra + 1;
    return c;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm = vm;
}
JavaVM* JniHelper::getJavaVM() {
    return s_vm;
}

JNIEnv* JniHelper::getEnv() {
    if (!s_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint r = s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // JNI environments belong to one thread, so a thread the VM doesn't know is attached first.
    if (r == JNI_EDETACHED && s_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (!cls || env->ExceptionCheck()) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (!id || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    // Filled only on success. classID is a local reference, now the caller's to delete.
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring s) {
    if (!env || !s) return "";
    const jsize n = env->GetStringLength(s);
    const jchar* units = env->GetStringChars(s, nullptr);
    if (!units) return "";
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step skips
            // its second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone surrogate
        }
        appendUtf8(out, c);
    }
    env->ReleaseStringChars(s, units);
    return out;
}

// Null text makes an empty Java string. The result is a local reference.
jstring JniHelper::newString(JNIEnv* env, const char* utf8) {
    if (!env) return nullptr;
    std::u16string units;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : "");
    while (*p) {
        char32_t c = decodeUtf8(p);
        if (c >= 0x10000) {
            // The reverse split: U+1F600 less 0x10000 is 0xF600, giving D83D and DE00.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace eng
