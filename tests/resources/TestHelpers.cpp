/*
 * Implements the scratch folder, the file helpers and the log capture of the resource tests.
 * Folder and capture both tie their effect to an object's lifetime: the constructor creates the
 * folder or installs the sink, and the destructor undoes it.
 */
#include "resources/TestHelpers.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace testres {

TempDir::TempDir() {
    std::string templ = std::string(GD_BINARY_DIR) + "/test-tmp-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer.
    char* made = mkdtemp(templ.data());
    m_path = made ? made : templ;
}

TempDir::~TempDir() {
    std::string cmd = "rm -rf '" + m_path + "'";
    if (std::system(cmd.c_str()) != 0) return;
}

// Names come in directory order, unsorted; a folder that cannot be opened gives an empty list.
std::vector<std::string> TempDir::list() const {
    std::vector<std::string> names;
    if (DIR* d = opendir(m_path.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

std::string fixture(const std::string& name) {
    return std::string(GD_TEST_FIXTURES) + "/resources/" + name;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    if (!in || !out) return false;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

// A missing file gives an empty string, just like an empty one.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

LogCapture::LogCapture() {
    eng::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() {
    // Resets to no sink rather than to an earlier one, so captures should not be nested.
    eng::setLogSink(nullptr);
}

bool LogCapture::contains(const std::string& piece) const {
    for (auto& l : m_lines)
        if (l.find(piece) != std::string::npos) return true;
    return false;
}

std::string LogCapture::joined() const {
    std::string all;
    for (auto& l : m_lines) all += l + "\n";
    return all;
}

}  // namespace testres
