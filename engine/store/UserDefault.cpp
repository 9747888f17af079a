#include "engine/store/UserDefault.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

bool exec(sqlite3* db, const char* sql, int* rcOut = nullptr) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rcOut) *rcOut = rc;
    if (rc == SQLITE_OK) return true;
    logLine("user defaults: \"%s\" failed: %s", sql, err ? err : sqlite3_errmsg(db));
    sqlite3_free(err);
    return false;
}

bool fileExists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

std::string parentDir(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Statements are finalized on every exit path.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

const char* const UserDefault::kDefaultFileName = "UserDefault.sqlite";

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

UserDefault::~UserDefault() {
    close();
}

bool UserDefault::open(const std::string& dbPath) {
    close();
    m_triedDefault = true;
    m_path = dbPath;
    m_values.clear();
    std::string dir = parentDir(dbPath);
    if (!dir.empty()) makeDirectories(dir);

    bool ok = openDatabase(dbPath);
    // A store held by another process is busy, not broken: leave it where it is.
    bool busy = m_lastError == SQLITE_BUSY || m_lastError == SQLITE_LOCKED;
    if (!ok && !busy && fileExists(dbPath)) {
        if (moveAside(dbPath)) ok = openDatabase(dbPath);
    }
    if (!ok) {
        logLine("user defaults: cannot open \"%s\"; values are kept in memory for this run", dbPath.c_str());
        m_values.clear();
    }
    // Changes made before the store was open still count.
    for (auto& [key, value] : m_pending) {
        if (value)
            m_values[key] = *value;
        else
            m_values.erase(key);
    }
    return ok;
}

bool UserDefault::openDatabase(const std::string& path) {
    m_values.clear();
    m_lastError = SQLITE_OK;
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        logLine("user defaults: cannot open \"%s\": %s", path.c_str(),
                m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        m_lastError = rc;
        closeDatabase();
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
    // WAL with full sync: a commit is on disk when flush returns, and a torn write never reaches
    // the pages written before it.
    bool ok =
        exec(m_db, "PRAGMA journal_mode=WAL", &m_lastError) &&
        exec(m_db, "PRAGMA synchronous=FULL", &m_lastError) &&
        exec(m_db, "CREATE TABLE IF NOT EXISTS defaults(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
             &m_lastError);
    if (ok) {
        Statement check(m_db, "PRAGMA quick_check");
        ok = check.s && sqlite3_step(check.s) == SQLITE_ROW &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0))) == "ok";
        if (!ok) logLine("user defaults: \"%s\" fails its integrity check", path.c_str());
    }
    ok = ok && loadAll();
    if (!ok) closeDatabase();
    return ok;
}

bool UserDefault::loadAll() {
    Statement q(m_db, "SELECT key, value FROM defaults");
    if (!q.s) {
        logLine("user defaults: cannot read \"%s\": %s", m_path.c_str(), sqlite3_errmsg(m_db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
        int kn = sqlite3_column_bytes(q.s, 0);
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 1));
        int vn = sqlite3_column_bytes(q.s, 1);
        m_values[std::string(k ? k : "", k ? kn : 0)] = std::string(v ? v : "", v ? vn : 0);
    }
    if (rc != SQLITE_DONE) {
        logLine("user defaults: cannot read \"%s\": %s", m_path.c_str(), sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool UserDefault::moveAside(const std::string& path) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string aside = path + ".broken-" + stamp;
    for (int n = 1; fileExists(aside); ++n) aside = path + ".broken-" + stamp + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logLine("user defaults: store \"%s\" is unreadable and cannot be moved aside", path.c_str());
        return false;
    }
    // The journal files belong to the broken file, not to the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path + suffix;
        if (fileExists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    logLine("user defaults: store \"%s\" is unreadable; moved aside to \"%s\", starting fresh", path.c_str(),
            aside.c_str());
    return true;
}

void UserDefault::closeDatabase() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void UserDefault::close() {
    if (m_db) flush();
    closeDatabase();
}

void UserDefault::ensureOpen() {
    if (m_db || m_triedDefault) return;
    open(FileUtils::getInstance().getWritablePath() + kDefaultFileName);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    ensureOpen();
    auto it = m_values.find(key);
    return it == m_values.end() ? def : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureOpen();
    m_values[key] = value;
    m_pending[key] = value;
}

bool UserDefault::hasKey(const std::string& key) {
    ensureOpen();
    return m_values.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureOpen();
    m_values.erase(key);
    m_pending[key] = std::nullopt;
}

void UserDefault::flush() {
    ensureOpen();
    if (m_pending.empty()) return;
    if (!m_db) {
        logLine("user defaults: no store open, %zu change(s) not saved yet", m_pending.size());
        return;
    }
    if (!exec(m_db, "BEGIN IMMEDIATE")) return;
    Statement put(m_db, "INSERT OR REPLACE INTO defaults(key, value) VALUES(?1, ?2)");
    Statement del(m_db, "DELETE FROM defaults WHERE key = ?1");
    bool ok = put.s && del.s;
    for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it) {
        sqlite3_stmt* s = it->second ? put.s : del.s;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(s, 2, it->second->data(), static_cast<int>(it->second->size()),
                              SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok) ok = exec(m_db, "COMMIT");
    if (!ok) {
        logLine("user defaults: flush to \"%s\" failed: %s; changes kept for the next flush", m_path.c_str(),
                sqlite3_errmsg(m_db));
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    m_pending.clear();
    if (onFlushed) onFlushed();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    if (!hasKey(key)) return def;
    return getStringForKey(key) == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    if (!hasKey(key)) return def;
    return static_cast<int>(std::strtol(getStringForKey(key).c_str(), nullptr, 10));
}

float UserDefault::getFloatForKey(const std::string& key, float def) {
    if (!hasKey(key)) return def;
    return std::strtof(getStringForKey(key).c_str(), nullptr);
}

double UserDefault::getDoubleForKey(const std::string& key, double def) {
    if (!hasKey(key)) return def;
    return std::strtod(getStringForKey(key).c_str(), nullptr);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    setStringForKey(key, buf);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    setStringForKey(key, buf);
}

}  // namespace eng
