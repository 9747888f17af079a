// The engine's log: printf-style lines to stderr (and a capture hook for tests).
#pragma once

#include <functional>
#include <string>

// The game's debug level: debug lines appear only while it is 3 or more.
extern int g_logLevel;

namespace eng {

// Always written.
void logLine(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Written only while g_logLevel >= 3.
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Logs the message when the condition fails; never aborts.
void logAssert(bool cond, const char* msg);

// Tests capture lines here; an empty function restores stderr only.
void setLogSink(std::function<void(const std::string&)> sink);
// Whether lines also go to stderr (fuzzers turn it off: malformed input is their daily bread).
void setLogEcho(bool echo);

}  // namespace eng
