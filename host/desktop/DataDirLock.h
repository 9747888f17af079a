// One game per data dir: the game holds an advisory lock on a file in the data dir for its whole
// run, so a second game on the same dir (whose saves would overwrite the first's) stops at once.
// The system lets the lock go when the process ends, however it ends.
#pragma once

#include <string>

class DataDirLock {
public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // False when another process holds the dir; `why` then says so in one line.
    bool acquire(const std::string& dataDir, std::string& why);

    static constexpr const char* kFileName = "glimmer-dash.lock";

private:
    int m_fd = -1;
};
