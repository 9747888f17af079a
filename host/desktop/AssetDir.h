// Where the built assets are when no --assets is given: found from the binary's own place, as
// installed (<prefix>/bin/glimmer-dash reads <prefix>/share/glimmer-dash/assets) or as built
// (build/glimmer-dash reads build/assets). No path of the build tree is compiled in, so an
// installed or unpacked copy never reads the tree it was built from.
#pragma once

#include <string>
#include <vector>

// The folders looked at, in order, for the binary at `executable`.
std::vector<std::string> assetDirCandidates(const std::string& executable);
// The first candidate that is a folder; "" when none is.
std::string findAssetDir(const std::string& executable);
// The running binary's full path (from /proc/self/exe, else argv[0] made absolute).
std::string runningExecutable(const char* argv0);
