// Helpers shared by the resource tests: a scratch folder per test, fixture paths, log capture.
#pragma once

#include <string>
#include <vector>

namespace testres {

// A fresh folder under the build tree, removed when the helper goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> list() const;

private:
    std::string m_path;
};

// Absolute path of a file under tests/fixtures/resources/.
std::string fixture(const std::string& name);
bool copyFile(const std::string& from, const std::string& to);
std::string readFile(const std::string& path);

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& piece) const;
    std::string joined() const;

private:
    std::vector<std::string> m_lines;
};

}  // namespace testres
