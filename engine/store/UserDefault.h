// The engine's user defaults: a flat store of text values by text key, kept in SQLite in the data dir.
// Writes land in memory at once (reads see them); flush() commits everything pending in one
// transaction, so a kill loses at most the changes since the last flush and never corrupts earlier ones.
// A store file that is not a database is moved aside and the game starts fresh. A store that is
// there but cannot be written right now (a full disk, a read-only or locked file) is left alone:
// the run goes on in memory on the values read, and every flush tries again.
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

    // Opens (or creates) the store at dbPath, closing any store open before. False when it cannot
    // be written now; the values are then kept in memory (see SaveTrouble).
    bool open(const std::string& dbPath);
    // Flushes what is pending, then closes.
    void close();
    bool isOpen() const { return m_db != nullptr; }

    enum class SaveTrouble {
        None,
        // Nothing can be written now (full disk, read-only, locked); changes wait for a flush that works.
        NotNow,
        // The file is there but could not be read: the run plays on defaults and writes nothing,
        // so what the file holds is never replaced by a fresh profile.
        Unreadable,
    };
    SaveTrouble saveTrouble() const { return m_trouble; }
    // Called once per open store, the first time saving gets into trouble (the game's notice).
    void setTroubleHandler(std::function<void(SaveTrouble)> handler) { m_onTrouble = std::move(handler); }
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
    // Inside a batch it only notes that a flush is wanted; the batch's end does it.
    void flush();
    bool hasPendingChanges() const { return !m_pending.empty(); }
    // Called after every flush that committed something (the browser host copies the store
    // into lasting browser storage then).
    std::function<void()> onFlushed;

    // Groups every write and flush made while it lives into one transaction: a kill leaves all
    // of them or none. Batches nest; the outermost one's end flushes.
    class Batch {
    public:
        Batch() : Batch(getInstance()) {}
        explicit Batch(UserDefault& store) : m_store(store) { ++m_store.m_batchDepth; }
        ~Batch() {
            if (--m_store.m_batchDepth == 0 && m_store.m_flushWanted) m_store.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        UserDefault& m_store;
    };

private:
    enum class OpenResult { Ok, Broken, Unavailable };
    OpenResult openDatabase(const std::string& path, std::unordered_map<std::string, std::string>& into);
    bool readWithoutWriting(const std::string& path);
    bool commitPending();
    bool reopenForWriting();
    void enterTrouble(SaveTrouble trouble, const std::string& why);
    void closeDatabase();
    void ensureOpen();
    bool moveAside(const std::string& path);

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_triedDefault = false;
    int m_batchDepth = 0;
    bool m_flushWanted = false;
    int m_lastError = 0;
    std::string m_lastMessage;
    SaveTrouble m_trouble = SaveTrouble::None;
    bool m_told = false;
    std::function<void(SaveTrouble)> m_onTrouble;
    std::unordered_map<std::string, std::string> m_values;
    // Key -> new value, or nullopt for a deletion; committed by flush().
    std::map<std::string, std::optional<std::string>> m_pending;
};

}  // namespace eng
