// Scanning of sources for quoted asset paths; see reference_scan.h.
#include "reference_scan.h"

#include <filesystem>
#include <regex>

namespace gdtest {

// Supplies the two searches the asset tests build on: quoted paths inside a text and files inside
// a folder. The path search counts newlines only from the previous match onward, so the text is
// walked once for line numbers however many matches it has. The folder search uses error codes, so
// a missing folder gives an empty list instead of an exception.
std::vector<QuotedPath> quotedAssetPaths(const std::string& text, const std::string& fileName) {
    static const std::regex quoted(
        R"re(["']((?:ui|animation|sound|res|maps|fonts)/[^"'\s%]+\.(?:png|jpg|plist|xml|ogg|wav|tmx|tsx|ttf|bin))["'])re");
    std::vector<QuotedPath> out;
    int line = 1;
    size_t counted = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator();
         ++it) {
        size_t at = static_cast<size_t>(it->position(0));
        for (; counted < at; ++counted) line += text[counted] == '\n';
        out.push_back({(*it)[1].str(), fileName + ":" + std::to_string(line)});
    }
    return out;
}

std::vector<std::string> filesUnder(const std::string& dir, const std::vector<std::string>& suffixes) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string p = it->path().string();
        for (const auto& s : suffixes) {
            if (p.size() >= s.size() && p.compare(p.size() - s.size(), s.size(), s) == 0) {
                out.push_back(p);
                // Stops at the first matching suffix, so a file that fits several is listed once.
                break;
            }
        }
    }
    return out;
}

}  // namespace gdtest
