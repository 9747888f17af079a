/*
 * Formats printf-style lines and hands each to an optional sink and, unless echo is off, to
 * stderr; both settings live in function-local statics, so they exist on first use, even during
 * static initialisation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

int g_logLevel = 4;

namespace eng {
namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}

bool& echo() {
    static bool on = true;
    return on;
}

void vlog(const char* fmt, va_list ap) {
    // Longer lines are cut to 4095 characters by vsnprintf.
    char buf[4096];
    vsnprintf(buf, sizeof buf, fmt, ap);
    if (sink()) sink()(buf);
    if (echo()) fprintf(stderr, "%s\n", buf);
}

}  // namespace

void logLine(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vlog(fmt, ap);
    va_end(ap);
}

void logDebug(const char* fmt, ...) {
    if (g_logLevel < 3) return;
    va_list ap;
    va_start(ap, fmt);
    vlog(fmt, ap);
    va_end(ap);
}

void logAssert(bool cond, const char* msg) {
    if (!cond) logLine("assert failed: %s", msg);
}

void setLogSink(std::function<void(const std::string&)> s) {
    sink() = std::move(s);
}

}  // namespace eng

namespace eng {
void setLogEcho(bool on) {
    echo() = on;
}
}  // namespace eng
