// Parsing of the asset manifest; see manifest.h.
#include "manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace gdtest {

namespace {

// Turns manifest text into a flat list of entries. loadManifest reads the whole file and passes it
// to parseManifest, which works line by line and uses expand to put each number or character of a
// range into a pattern. Malformed lines are recorded in errors and parsing goes on, so one pass
// reports them all.
std::string expand(const std::string& pattern, int value, bool asChar) {
    char buf[512];
    if (asChar) {
        std::snprintf(buf, sizeof buf, pattern.c_str(), static_cast<char>(value));
    } else {
        std::snprintf(buf, sizeof buf, pattern.c_str(), value);
    }
    return buf;
}

}  // namespace

bool Manifest::hasFile(const std::string& path) const {
    for (const auto& e : entries) {
        if ((e.kind == "file" && e.name == path) || (e.kind == "sound" && e.path == path)) return true;
    }
    return false;
}

Manifest parseManifest(const std::string& text) {
    Manifest m;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '#' starts a comment wherever it stands, so names cannot contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        const std::string& kind = w[0];
        auto bad = [&] { m.errors.push_back("line " + std::to_string(number) + ": " + line); };
        if ((kind == "file" || kind == "frame" || kind == "anim") && w.size() == 2) {
            m.entries.push_back({kind, w[1], "", number});
        } else if (kind == "sound" && w.size() == 3) {
            m.entries.push_back({kind, w[1], w[2], number});
        } else if (kind == "files" && w.size() == 4) {
            bool asChar = w[1].find("%c") != std::string::npos;
            bool asInt = w[1].find("%d") != std::string::npos;
            // The pattern becomes a snprintf format with a single argument, so it must hold one
            // percent sign, belonging to either %c or %d.
            if (asChar == asInt || w[1].find('%') != w[1].rfind('%')) {
                bad();
                continue;
            }
            // Character ranges use the first character of each bound: "a c" gives a, b and c.
            int from = asChar ? w[2][0] : std::atoi(w[2].c_str());
            int to = asChar ? w[3][0] : std::atoi(w[3].c_str());
            // A reversed range is reported once and adds no entries, because the loop below does
            // not run.
            if (to < from) bad();
            for (int v = from; v <= to; ++v)
                m.entries.push_back({"file", expand(w[1], v, asChar), "", number});
        } else {
            bad();
        }
    }
    return m;
}

Manifest loadManifest(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        Manifest m;
        // The returned manifest has no entries; this error is what tells an unreadable file from
        // an empty one.
        m.errors.push_back("cannot read " + path);
        return m;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parseManifest(ss.str());
}

}  // namespace gdtest
