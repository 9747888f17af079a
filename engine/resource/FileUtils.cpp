#include "engine/resource/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {
namespace {

bool regularFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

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

bool FileUtils::getFileData(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logLine("cannot read file: \"%s\"", path.c_str());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void FileUtils::setWritablePath(const std::string& path) {
    // Resolved once, here: a relative data dir would otherwise be looked up along the search
    // paths, or joined onto itself where a path inside it is resolved.
    m_writablePath = searchDir(path);
    if (!makeDirectories(m_writablePath)) logLine("cannot create data dir: \"%s\"", m_writablePath.c_str());
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data) const {
    std::string tmp = fullPath + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logLine("cannot write file: \"%s\"", fullPath.c_str());
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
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
