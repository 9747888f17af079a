// Opens a web address in the user's browser: http and https only, the opener command run
// directly with the address as its own argument (no shell ever sees it).
#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether the text is an http(s) address safe to hand to an opener.
bool isOpenableUrl(const std::string& url);

class UrlOpener {
public:
    // The opener command, e.g. {"xdg-open"}; the address is appended as the last argument.
    void setCommand(std::vector<std::string> argv) { m_argv = std::move(argv); }
    const std::vector<std::string>& getCommand() const { return m_argv; }
    // Replaces process start-up (tests record the argument list instead).
    void setRunner(std::function<bool(const std::vector<std::string>&)> run) { m_run = std::move(run); }
    // False (with a log line) for a refused address or an opener that cannot start.
    bool open(const std::string& url);

private:
    std::vector<std::string> m_argv{"xdg-open"};
    std::function<bool(const std::vector<std::string>&)> m_run;
};

// Starts argv detached, without a shell; false when it cannot be started.
bool spawnDetached(const std::vector<std::string>& argv);
