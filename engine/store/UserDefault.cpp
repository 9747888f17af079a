#include "engine/store/UserDefault.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

// Runs sql; on failure keeps the code and message for the caller's one log line.
bool exec(sqlite3* db, const char* sql, int& rc, std::string& message) {
    char* err = nullptr;
    rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    message = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long long fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

std::string parentDir(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Only these say the file itself is not a store; every other failure (space, I/O, permissions,
// locks) is about the disk or another process, and the file must be kept.
bool meansBroken(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string fileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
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

// Every row of the defaults table into `into`; the SQLite code of the failure otherwise.
int readRows(sqlite3* db, std::unordered_map<std::string, std::string>& into) {
    Statement q(db, "SELECT key, value FROM defaults");
    if (!q.s) return sqlite3_errcode(db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_extended_errcode(db);
    int rc;
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
        int kn = sqlite3_column_bytes(q.s, 0);
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 1));
        int vn = sqlite3_column_bytes(q.s, 1);
        into[std::string(k ? k : "", k ? kn : 0)] = std::string(v ? v : "", v ? vn : 0);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

const char* troubleWhat(UserDefault::SaveTrouble t) {
    return t == UserDefault::SaveTrouble::Unreadable
               ? "cannot be read; playing on defaults and writing nothing this run, so the file stays as it "
                 "is"
               : "cannot be written now; playing on the values read, changes not saved yet are kept and "
                 "saved by the first flush that works";
}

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
    m_trouble = SaveTrouble::None;
    m_told = false;
    std::string dir = parentDir(dbPath);
    if (!dir.empty()) makeDirectories(dir);

    // An empty file holds no profile: nothing in it can be lost.
    const bool hadProfile = fileSize(dbPath) > 0;
    OpenResult result = OpenResult::Broken;
    if (!fileExists(dbPath) || isRegularFile(dbPath))
        result = openDatabase(dbPath, m_values);
    else
        m_lastMessage = "not a regular file";
    if (result == OpenResult::Broken) {
        result = moveAside(dbPath) ? openDatabase(dbPath, m_values) : OpenResult::Unavailable;
        if (result == OpenResult::Broken) result = OpenResult::Unavailable;
    }
    if (result != OpenResult::Ok) {
        std::string why = m_lastMessage;
        // A file that is there but could not be opened for writing may still be read; without
        // its values the run must not write a fresh profile over it.
        bool read = !hadProfile || fileSize(dbPath) <= 0 || readWithoutWriting(dbPath);
        enterTrouble(read ? SaveTrouble::NotNow : SaveTrouble::Unreadable, why);
    }
    // Changes made before the store was open still count.
    for (auto& [key, value] : m_pending) {
        if (value)
            m_values[key] = *value;
        else
            m_values.erase(key);
    }
    return result == OpenResult::Ok;
}

UserDefault::OpenResult UserDefault::openDatabase(const std::string& path,
                                                  std::unordered_map<std::string, std::string>& into) {
    into.clear();
    m_lastError = SQLITE_OK;
    m_lastMessage.clear();
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = m_db ? sqlite3_extended_errcode(m_db) : rc;
        m_lastMessage = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        closeDatabase();
        return meansBroken(m_lastError) ? OpenResult::Broken : OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    // A file the system only lets us read opens read-only without an error: that is not a store
    // to play on, since nothing would be saved.
    bool ok = sqlite3_db_readonly(m_db, "main") != 1;
    if (!ok) {
        m_lastError = SQLITE_READONLY;
        m_lastMessage = "the file is read-only";
    }
    // WAL with full sync: a commit is on disk when flush returns, and a torn write never reaches
    // the pages written before it.
    ok = ok && exec(m_db, "PRAGMA journal_mode=WAL", m_lastError, m_lastMessage) &&
         exec(m_db, "PRAGMA synchronous=FULL", m_lastError, m_lastMessage) &&
         exec(m_db, "CREATE TABLE IF NOT EXISTS defaults(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
              m_lastError, m_lastMessage);
    if (ok) {
        Statement check(m_db, "PRAGMA quick_check");
        int step = check.s ? sqlite3_step(check.s) : SQLITE_ERROR;
        if (step == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
            if (!text || std::string(text) != "ok") {
                m_lastError = SQLITE_CORRUPT;
                m_lastMessage = "fails its integrity check";
                ok = false;
            }
        } else {
            m_lastError = sqlite3_extended_errcode(m_db);
            m_lastMessage = sqlite3_errmsg(m_db);
            ok = false;
        }
    }
    if (ok) {
        m_lastError = readRows(m_db, into);
        ok = m_lastError == SQLITE_OK;
        if (!ok) m_lastMessage = sqlite3_errmsg(m_db);
    }
    if (ok) return OpenResult::Ok;
    closeDatabase();
    return meansBroken(m_lastError) ? OpenResult::Broken : OpenResult::Unavailable;
}

bool UserDefault::readWithoutWriting(const std::string& path) {
    auto attempt = [&](const std::string& name, int flags) {
        sqlite3* db = nullptr;
        std::unordered_map<std::string, std::string> rows;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            rc = readRows(db, rows);
        }
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK) return false;
        m_values = std::move(rows);
        return true;
    };
    if (attempt(path, SQLITE_OPEN_READONLY)) return true;
    // A full disk cannot even hold the shared-memory index a WAL reader needs; with no journal
    // waiting, the main file alone is the whole store and can be read as it lies.
    long long wal = fileSize(path + "-wal");
    return wal <= 0 && attempt(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void UserDefault::enterTrouble(SaveTrouble trouble, const std::string& why) {
    m_trouble = trouble;
    if (m_told) return;
    m_told = true;
    logLine("user defaults: \"%s\" %s (%s)", m_path.c_str(), troubleWhat(trouble), why.c_str());
    if (m_onTrouble) m_onTrouble(trouble);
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
        m_lastMessage += "; cannot be moved aside";
        return false;
    }
    // The journal files belong to the broken file, not to the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = path + suffix;
        if (fileExists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    logLine("user defaults: \"%s\" is not a store (%s); moved aside to \"%s\", starting fresh", path.c_str(),
            m_lastMessage.c_str(), aside.c_str());
    return true;
}

void UserDefault::closeDatabase() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void UserDefault::close() {
    if (m_db || m_trouble == SaveTrouble::NotNow) commitPending();
    closeDatabase();
}

void UserDefault::ensureOpen() {
    // m_triedDefault stays set after close, so the store is not reopened and reads go on from
    // m_values.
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
    // An empty optional marks a deletion. There is one entry per key, so a set followed by a
    // delete leaves just the delete to write.
    m_pending[key] = std::nullopt;
}

void UserDefault::flush() {
    ensureOpen();
    if (m_batchDepth > 0) {
        m_flushWanted = true;
        return;
    }
    m_flushWanted = false;
    commitPending();
}

bool UserDefault::reopenForWriting() {
    if (m_path.empty() || m_trouble == SaveTrouble::Unreadable) return false;
    // What is in memory is the truth (the values read, then this run's changes); the rows read
    // again are only the proof that the file is a store we may write to.
    std::unordered_map<std::string, std::string> rows;
    return openDatabase(m_path, rows) == OpenResult::Ok;
}

bool UserDefault::commitPending() {
    if (m_pending.empty()) return true;
    if (!m_db && !reopenForWriting()) {
        if (m_trouble == SaveTrouble::None) enterTrouble(SaveTrouble::NotNow, "no store open");
        return false;
    }
    int rc = SQLITE_OK;
    bool ok = exec(m_db, "BEGIN IMMEDIATE", rc, m_lastMessage);
    if (ok) {
        Statement put(m_db, "INSERT OR REPLACE INTO defaults(key, value) VALUES(?1, ?2)");
        Statement del(m_db, "DELETE FROM defaults WHERE key = ?1");
        ok = put.s && del.s;
        for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it) {
            sqlite3_stmt* s = it->second ? put.s : del.s;
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
            if (it->second)
                sqlite3_bind_text(s, 2, it->second->data(), static_cast<int>(it->second->size()),
                                  SQLITE_TRANSIENT);
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
        if (!ok) m_lastMessage = sqlite3_errmsg(m_db);
        ok = ok && exec(m_db, "COMMIT", rc, m_lastMessage);
        if (!ok) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!ok) {
        // Kept for the next flush; the player hears of it once.
        enterTrouble(SaveTrouble::NotNow, m_lastMessage);
        return false;
    }
    m_pending.clear();
    if (onFlushed) onFlushed();
    if (m_trouble != SaveTrouble::None) {
        logLine("user defaults: \"%s\" is saved again", m_path.c_str());
        m_trouble = SaveTrouble::None;
    }
    return true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    if (!hasKey(key)) return def;
    // Anything but the exact text "true" reads as false, including "1"; def applies just to a
    // missing key.
    return getStringForKey(key) == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    if (!hasKey(key)) return def;
    // Parsing stops at the first character that does not fit: "12abc" gives 12, and "abc" gives 0,
    // not def.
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
    // Nine significant digits bring any finite float back unchanged: 0.1f is stored as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    setStringForKey(key, buf);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    char buf[40];
    // A double needs 17 digits for the same round trip.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    setStringForKey(key, buf);
}

}  // namespace eng
