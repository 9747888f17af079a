/*
 * Turns asset names into paths on disk, reads files whole and writes them so that a reader meets
 * either the old or the new content. Lookups walk the search paths in order, and these are made
 * absolute when set, so set them before asking for relative names. Reading by name runs through
 * the lookup and then the size and type checks of readWholeFile. Expected failures come back as an
 * empty string or false, mostly with a log line, rather than as exceptions.
 */
#include "engine/resource/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {
namespace {

bool regularFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An empty string stays empty, since adding a slash would turn it into the root folder.
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// Search paths are kept absolute so that a full path handed back resolves to itself.
std::string searchDir(const std::string& p) {
    if (p.empty() || p[0] == '/') return withSlash(p);
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return withSlash(p);
    return withSlash(std::string(cwd) + "/" + p);
}

}  // namespace

// Creates each missing parent in turn: "/a//b" makes "/a/" and then "/a/b/", the empty part
// between the slashes being skipped. A folder that already exists is not a failure.
bool makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    std::stringstream ss(path);
    std::string part;
    if (path[0] == '/') cur = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur += part + "/";
        if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (auto& p : paths) m_searchPaths.push_back(searchDir(p));
}

// The first search path holding a regular file of that name wins, so their order is the priority.
// An absolute name bypasses them.
std::string FileUtils::findFullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return regularFileExists(name) ? name : "";
    for (auto& dir : m_searchPaths) {
        std::string p = dir + name;
        if (regularFileExists(p)) return p;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string p = findFullPath(name);
    if (p.empty() && !name.empty()) logLine("file not found: \"%s\"", name.c_str());
    return p;
}

// Purely textual: "../img/t.png" against "/a/maps/x.tmx" gives "/a/maps/../img/t.png", with
// neither the dots resolved nor the file looked for.
std::string FileUtils::fullPathFromRelativeFile(const std::string& name,
                                                const std::string& relativeTo) const {
    if (!name.empty() && name[0] == '/') return name;
    auto slash = relativeTo.rfind('/');
    if (slash == std::string::npos) return name;
    return relativeTo.substr(0, slash + 1) + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !findFullPath(name).empty();
}

bool readWholeFile(const std::string& fullPath, std::string& out, std::string& why, long long maxBytes) {
    struct stat st {};
    if (::stat(fullPath.c_str(), &st) != 0) {
        why = "cannot read \"" + fullPath + "\": " + std::strerror(errno);
        return false;
    }
    // Checked before opening, because opening a pipe with no writer would block.
    if (!S_ISREG(st.st_mode)) {
        why = "\"" + fullPath + "\" is not a regular file";
        return false;
    }
    if (st.st_size > maxBytes) {
        why = "\"" + fullPath + "\" is too large (" + std::to_string(st.st_size) + " bytes, at most " +
              std::to_string(maxBytes) + ")";
        return false;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        why = "cannot read \"" + fullPath + "\"";
        return false;
    }
    // Read at most the cap even if the file grows meanwhile.
    out.assign(static_cast<size_t>(st.st_size), '\0');
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    // If the file shrank after the stat, this cuts off the unread zero bytes.
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

bool FileUtils::getFileData(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::string why;
    if (!readWholeFile(path, out, why)) {
        logLine("cannot read file: %s", why.c_str());
        return false;
    }
    return true;
}

std::string FileUtils::assetPathFromRelativeFile(const std::string& name,
                                                 const std::string& relativeTo) const {
    std::string path = fullPathFromRelativeFile(name, relativeTo);
    std::error_code ec;
    namespace fs = std::filesystem;
    // Canonical forms resolve ".." and symbolic links, so the comparison below sees where a path
    // really leads.
    const fs::path from = fs::weakly_canonical(fs::path(relativeTo).parent_path(), ec);
    for (const std::string& dir : m_searchPaths) {
        const fs::path root = fs::weakly_canonical(dir, ec);
        // An empty root would count as a prefix of every path.
        if (root.empty()) continue;
        auto inside = [&](const fs::path& p) {
            // Compares whole path components, so "/a/assets2/x" is not inside "/a/assets" as it
            // would be by string prefix.
            auto r = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
            return r.first == root.end();
        };
        if (!inside(from)) continue;
        if (inside(fs::weakly_canonical(path, ec))) return path;
        logLine("asset path \"%s\" in \"%s\" leaves the asset folder \"%s\"", name.c_str(),
                relativeTo.c_str(), root.c_str());
        return "";
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    // Resolved once, here: a relative data dir would otherwise be looked up along the search
    // paths, or joined onto itself where a path inside it is resolved.
    m_writablePath = searchDir(path);
    if (!makeDirectories(m_writablePath)) logLine("cannot create data dir: \"%s\"", m_writablePath.c_str());
}

// The temporary file sits beside the target, which keeps the rename within one folder. When a step
// fails before the rename, the previous file is still intact.
bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data) const {
    std::string tmp = fullPath + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logLine("cannot write file: \"%s\"", fullPath.c_str());
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    // Synced before the rename, so that after a crash the final name does not point at data that
    // never reached the disk.
    ok = (::fsync(fileno(f)) == 0) && ok;
    std::fclose(f);
    if (!ok || std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        std::remove(tmp.c_str());
        logLine("cannot write file: \"%s\"", fullPath.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
