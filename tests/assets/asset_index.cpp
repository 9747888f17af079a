// Reading of packs and sheets for the asset tests; see asset_index.h.
#include "asset_index.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gdtest {

namespace {

// Texts of every <tag>...</tag> in order (the packs and sheets never nest these).
std::vector<std::string> elements(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    // Tags are matched literally, so an element with attributes is not found. In "<name>a</name>"
    // the text starts at 6 and ends at 7, giving "a".
    for (size_t pos = text.find(open); pos != std::string::npos; pos = text.find(open, pos)) {
        size_t start = pos + open.size();
        size_t end = text.find(close, start);
        // An unclosed element ends the scan, and the texts found before it are kept.
        if (end == std::string::npos) break;
        out.push_back(text.substr(start, end - start));
        pos = end;
    }
    return out;
}

// Keeps the trailing slash, so "animation/animation.xml" gives "animation/" and a bare file name
// gives "". The result can be put straight in front of another name.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// The flag tells a file that could not be opened from an empty one, as both return an empty
// string.
std::string readFile(const std::string& path, bool* ok) {
    std::ifstream f(path, std::ios::binary);
    if (ok) *ok = static_cast<bool>(f);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Walks the text from one key or dict tag to the next, counting nesting depth, without a full XML
// parser.
std::vector<std::string> plistFrames(const std::string& text, std::string* texture) {
    std::vector<std::string> names;
    size_t frames = text.find("<key>frames</key>");
    size_t meta = text.find("<key>metadata</key>");
    if (frames == std::string::npos) return names;
    // Frame entries are the keys at the first nesting level of the "frames" dictionary.
    size_t pos = text.find("<dict>", frames) + 6;
    int depth = 0;
    while (pos < text.size() && (meta == std::string::npos || pos < meta)) {
        size_t key = text.find("<key>", pos), open = text.find("<dict>", pos),
               close = text.find("</dict>", pos);
        // npos is the largest size_t, so a tag that is not found loses to one that is.
        size_t next = std::min({key, open, close});
        if (next == std::string::npos) break;
        if (next == close) {
            // A closing tag at depth 0 ends the "frames" dictionary itself.
            if (depth == 0) break;
            --depth;
            pos = close + 7;
        } else if (next == open) {
            ++depth;
            pos = open + 6;
        } else {
            size_t end = text.find("</key>", key);
            // Keys inside a frame's own dictionary sit at depth 1 or more and are skipped.
            if (depth == 0) names.push_back(text.substr(key + 5, end - key - 5));
            pos = end + 6;
        }
    }
    // The texture is written only when a name is found, so callers should pass in an empty string.
    if (texture && meta != std::string::npos) {
        size_t t = text.find("<key>textureFileName</key>", meta);
        if (t != std::string::npos) {
            auto strings = elements(text.substr(t), "string");
            if (!strings.empty()) *texture = strings.front();
        }
    }
    return names;
}

// Faults are collected in problems and the walk goes on, so one run reports all it meets.
AssetIndex indexPacks(const std::string& root, const std::vector<std::string>& packs) {
    AssetIndex index;
    for (const auto& pack : packs) {
        bool ok = false;
        std::string text = readFile(root + "/" + pack, &ok);
        if (!ok) {
            index.problems.push_back("missing pack " + pack);
            continue;
        }
        for (const auto& plist : elements(text, "plist")) {
            std::string path = folderOf(pack) + plist;
            index.sheets.push_back(path);
            std::string sheet = readFile(root + "/" + path, &ok);
            if (!ok) {
                index.problems.push_back(pack + ": missing sheet " + path);
                continue;
            }
            std::string texture;
            // The call runs once, before the first insert, and also fills in texture for the check
            // below.
            for (auto& f : plistFrames(sheet, &texture)) index.frames.insert(f);
            readFile(root + "/" + folderOf(path) + texture, &ok);
            // An empty name needs its own test, because the path read above would then be just the
            // folder.
            if (texture.empty() || !ok)
                index.problems.push_back(path + ": missing texture '" + texture + "'");
        }
        for (const auto& anim : elements(text, "animation")) {
            auto names = elements(anim, "name");
            if (names.size() != 1) {
                index.problems.push_back(pack + ": an animation without exactly one name");
                continue;
            }
            index.animations[names[0]] = {pack, elements(anim, "spriteFrame")};
        }
    }
    return index;
}

}  // namespace gdtest
