#include "DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataDirLock::~DataDirLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool DataDirLock::acquire(const std::string& dataDir, std::string& why) {
    std::string dir = dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const std::string path = dir + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // A dir we cannot even make a lock file in (read-only, full): nothing this run writes can
        // overwrite another game's saves there either, so the game goes on.
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) return true;
        why =
            "another game is already running on the data dir " + dataDir + "; only one may use it at a time";
        return false;
    }
    m_fd = fd;
    return true;
}
