/*
 * Checks a web address, appends it to the opener command and starts that command as a separate
 * process, or hands the argument list to the runner when one is set. An address that fails the
 * check reaches neither.
 */
#include "platform/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "engine/base/Log.h"

bool isOpenableUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t skip = 0;
    if (lower.rfind("https://", 0) == 0)
        skip = 8;
    else if (lower.rfind("http://", 0) == 0)
        skip = 7;
    else
        return false;
    if (url.size() <= skip || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Built before the fork, so the child has nothing to allocate; execvp needs the closing null
    // pointer.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Double fork: the opener is re-parented at once and never becomes our zombie.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(args[0], args.data());
            // _exit skips the exit handlers and buffered output copied from the game's process.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool UrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) {
        eng::logLine("refused to open \"%s\": only http and https addresses are opened", url.c_str());
        return false;
    }
    // Works on a copy, so addresses do not pile up in the stored command.
    std::vector<std::string> argv = m_argv;
    argv.push_back(url);
    bool ok = m_run ? m_run(argv) : spawnDetached(argv);
    if (!ok) eng::logLine("cannot start the address opener \"%s\"", m_argv.empty() ? "" : m_argv[0].c_str());
    return ok;
}
