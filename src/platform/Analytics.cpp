/*
 * Collects events as JSON lines in memory and appends them to a file. record() adds a line to
 * m_pending, and update() writes the buffer out and empties it. Going to the background, ending
 * and stopping call update() themselves, since another frame may not follow. start() has to
 * succeed first: without an open file record() drops the event.
 */
#include "platform/Analytics.h"

#include <cctype>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace {

// Wall-clock seconds since 1970, with the nanoseconds as fraction: 5 s and 250000000 ns give 5.25.
double nowSeconds() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

std::string quoted(const std::string& s) {
    return "\"" + jsonEscape(s) + "\"";
}

}  // namespace

std::string jsonEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 8);
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would pass the test
    // below 0x20 and be escaped instead of copied.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// The instance is never deleted, so it can still be used while static objects are destroyed at
// exit.
Analytics* Analytics::getInstance() {
    static Analytics* instance = new Analytics();
    return instance;
}

void Analytics::start(const std::string& appKey, const std::string& channel) {
    if (m_file) return;
    bool keyOk = appKey.size() == 24;
    for (char c : appKey) keyOk = keyOk && std::isxdigit(static_cast<unsigned char>(c));
    // A malformed key is only logged; recording starts all the same.
    if (!keyOk) eng::logLine("analytics: the app key is not 24 hexadecimal digits");
    m_path = eng::FileUtils::getInstance().getWritablePath() + "analytics.jsonl";
    m_file = std::fopen(m_path.c_str(), "a");
    if (!m_file) {
        eng::logLine("analytics: cannot open \"%s\"; events are dropped", m_path.c_str());
        return;
    }
    m_sessionStart = nowSeconds();
    record("start", "\"channel\":" + quoted(channel));
}

void Analytics::stop() {
    // Buffered lines have to go out before the file is closed, because update() does nothing
    // without an open file.
    update(0);
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

// kind is inserted unescaped and has to fit in head beside the time, so callers pass short
// literals. fields is a ready-made list of JSON members without a leading comma, its texts already
// escaped by quoted().
void Analytics::record(const std::string& kind, const std::string& fields) {
    if (!m_file) return;
    char head[96];
    snprintf(head, sizeof head, "{\"t\":%.3f,\"kind\":\"%s\"", nowSeconds(), kind.c_str());
    m_pending += head;
    if (!fields.empty()) m_pending += "," + fields;
    m_pending += "}\n";
}

void Analytics::update(float) {
    if (!m_file || m_pending.empty()) return;
    std::fwrite(m_pending.data(), 1, m_pending.size(), m_file);
    std::fflush(m_file);
    m_pending.clear();
}

void Analytics::applicationDidEnterBackground() {
    record("background", "");
    update(0);
}
void Analytics::applicationWillEnterForeground() {
    record("foreground", "");
}
void Analytics::applicationEnd() {
    char buf[64];
    snprintf(buf, sizeof buf, "\"session_seconds\":%.1f", nowSeconds() - m_sessionStart);
    record("end", buf);
    update(0);
}
void Analytics::beginPage(const std::string& p) {
    record("page_begin", "\"page\":" + quoted(p));
}
void Analytics::endPage(const std::string& p) {
    record("page_end", "\"page\":" + quoted(p));
}
void Analytics::startLevel(const std::string& l) {
    record("level_start", "\"level\":" + quoted(l));
}
void Analytics::finishLevel(const std::string& l) {
    record("level_finish", "\"level\":" + quoted(l));
}
void Analytics::failLevel(const std::string& l) {
    record("level_fail", "\"level\":" + quoted(l));
}

void Analytics::event(const std::string& name, const std::string& label) {
    std::string f = "\"name\":" + quoted(name);
    if (!label.empty()) f += ",\"label\":" + quoted(label);
    record("event", f);
}

void Analytics::buy(const std::string& item, int amount, double price) {
    char buf[64];
    // The fragment starts with a comma because it follows the item member.
    snprintf(buf, sizeof buf, ",\"amount\":%d,\"price\":%g", amount, price);
    record("buy", "\"item\":" + quoted(item) + buf);
}

void Analytics::use(const std::string& item, int amount, double price) {
    char buf[64];
    snprintf(buf, sizeof buf, ",\"amount\":%d,\"price\":%g", amount, price);
    record("use", "\"item\":" + quoted(item) + buf);
}

void Analytics::bonus(double amount, int source) {
    char buf[64];
    snprintf(buf, sizeof buf, "\"amount\":%g,\"source\":%d", amount, source);
    record("bonus", buf);
}
