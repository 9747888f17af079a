// The engine's user defaults: a flat store of text values by text key, kept in SQLite in the data dir.
// Writes land in memory at once (reads see them); flush() commits everything pending in one
// transaction, so a kill loses at most the changes since the last flush and never corrupts earlier ones.
// A store file that is not a database, or cannot be read, is moved aside and the game starts fresh.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;

namespace eng {

class UserDefault {
public:
    static UserDefault& getInstance();
    // The store's file in the data dir when none was opened by path.
    static const char* const kDefaultFileName;

    UserDefault() = default;
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // Opens (or creates) the store at dbPath, closing any store open before. False only when even a
    // fresh file cannot be made; the store then keeps values in memory for this run.
    bool open(const std::string& dbPath);
    // Flushes what is pending, then closes.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const std::string& getPath() const { return m_path; }

    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Typed views of the same texts ("true"/"false", decimal numbers).
    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    float getFloatForKey(const std::string& key, float def = 0.0f);
    double getDoubleForKey(const std::string& key, double def = 0.0);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    // Commits pending changes durably, in one transaction. On failure they stay pending.
    void flush();
    bool hasPendingChanges() const { return !m_pending.empty(); }
    // Called after every flush that committed something (the browser host copies the store
    // into lasting browser storage then).
    std::function<void()> onFlushed;

private:
    bool openDatabase(const std::string& path);
    bool loadAll();
    void closeDatabase();
    void ensureOpen();
    bool moveAside(const std::string& path);

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_triedDefault = false;
    int m_lastError = 0;
    std::unordered_map<std::string, std::string> m_values;
    // Key -> new value, or nullopt for a deletion; committed by flush().
    std::map<std::string, std::optional<std::string>> m_pending;
};

}  // namespace eng
