// Finding and reading files: asset search paths (the assets folder first) and the writable data dir.
// A missing file gives a clear failure and one log line naming it.
#pragma once

#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Absolute path of an asset name, or "" (with a log line) when no search path has it.
    std::string fullPathForFilename(const std::string& name) const;
    // `name` resolved against the folder of the file `relativeTo` (a full path).
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) const;
    bool isFileExist(const std::string& name) const;

    // Reads a whole file (asset name or absolute path); false and a log line on failure.
    bool getFileData(const std::string& name, std::string& out) const;
    // Like fullPathFromRelativeFile, but a reference from a file inside an asset folder must stay
    // in that folder: "" and a log line for one that leaves it ("../../etc/passwd"). A file outside
    // every asset folder (an operator's own map) resolves its references as they are.
    std::string assetPathFromRelativeFile(const std::string& name, const std::string& relativeTo) const;

    // The writable folder (the data dir), always ending in '/'; created on first set.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path);
    // Writes through a temporary file and a rename, so a reader never sees half a file.
    bool writeFileAtomically(const std::string& fullPath, const std::string& data) const;

    // Silences the missing-file log line for probes that expect a miss.
    std::string findFullPath(const std::string& name) const;

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath = "./";
};

bool makeDirectories(const std::string& path);

// No file the game reads whole comes near this; a larger one is not what it claims to be.
constexpr long long kMaxFileBytes = 64ll << 20;
// Reads a whole file only when it is a regular file of at most maxBytes (not a device, a pipe or
// a folder); otherwise false with why set ("not a regular file", "too large").
bool readWholeFile(const std::string& fullPath, std::string& out, std::string& why,
                   long long maxBytes = kMaxFileBytes);

}  // namespace eng
