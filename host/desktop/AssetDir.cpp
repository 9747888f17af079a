/*
 * Finds the assets folder by building two paths from the binary's own location and taking the
 * first that is a directory.
 */
#include "AssetDir.h"

#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> assetDirCandidates(const std::string& executable) {
    const fs::path bin = fs::path(executable).parent_path();
    // Worked out on the text alone: /usr/bin/glimmer-dash gives /usr/share/glimmer-dash/assets,
    // then /usr/bin/assets.
    return {(bin / ".." / "share" / "glimmer-dash" / "assets").lexically_normal().string(),
            (bin / "assets").lexically_normal().string()};
}

std::string findAssetDir(const std::string& executable) {
    for (const std::string& dir : assetDirCandidates(executable)) {
        // With an error code, a folder that cannot be looked at is passed over instead of
        // throwing.
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir;
    }
    return "";
}

std::string runningExecutable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.string();
    if (!argv0 || !*argv0) return "";
    fs::path given = fs::absolute(argv0, ec);
    return ec ? std::string(argv0) : given.lexically_normal().string();
}
