// Finds the asset paths quoted in source files (Lua tables, game code), so the tests
// can check that each of them is in the manifest.
#pragma once

#include <string>
#include <vector>

namespace gdtest {

struct QuotedPath {
    std::string path;
    std::string where;  // file:line
};

// Quoted strings that look like asset paths: a known top folder ("ui/", "animation/",
// "sound/", "res/", "maps/", "fonts/") and a file extension. Format patterns (with %)
// are left out: their expansions are listed in the manifest by "files" lines.
std::vector<QuotedPath> quotedAssetPaths(const std::string& text, const std::string& fileName);

// Every regular file under dir (recursively) whose name ends with one of the suffixes;
// empty when dir does not exist.
std::vector<std::string> filesUnder(const std::string& dir, const std::vector<std::string>& suffixes);

}  // namespace gdtest
