// Reads assets/manifest.txt: the checked list of every asset file, sprite frame,
// animation and sound name the game uses.
#pragma once

#include <string>
#include <vector>

namespace gdtest {

struct ManifestEntry {
    std::string kind;  // "file", "frame", "anim" or "sound"
    std::string name;  // path for files, otherwise the name
    std::string path;  // sounds: the file the name maps to
    int line = 0;
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // malformed lines, with their line numbers

    bool hasFile(const std::string& path) const;
};

// "files PATTERN A B" lines are expanded into one "file" entry per value.
Manifest parseManifest(const std::string& text);
Manifest loadManifest(const std::string& path);

}  // namespace gdtest
