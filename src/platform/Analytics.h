// The analytics service the game reports to: sessions, pages, levels, events and virtual
// currency. On the desktop each call becomes one JSON line in "analytics.jsonl" in the data dir,
// so an operator can read what players did. The app key never leaves the process.
#pragma once

#include <cstdio>
#include <string>

#include "engine/base/Ref.h"

class Analytics : public eng::Ref {
public:
    static Analytics* getInstance();

    // Opens the record in the data dir; the key is only checked for its form (24 hex digits).
    void start(const std::string& appKey, const std::string& channel);
    bool isStarted() const { return m_file != nullptr; }
    void stop();

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationEnd();
    void beginPage(const std::string& page);
    void endPage(const std::string& page);
    void startLevel(const std::string& level);
    void finishLevel(const std::string& level);
    void failLevel(const std::string& level);
    void event(const std::string& name, const std::string& label = "");
    void buy(const std::string& item, int amount, double price);
    void use(const std::string& item, int amount, double price);
    void bonus(double amount, int source);

    // The service's main loop: writes buffered lines out once a frame.
    void update(float dt) override;

    // Where the lines go (tests read it back).
    const std::string& getPath() const { return m_path; }

private:
    void record(const std::string& kind, const std::string& fields);
    FILE* m_file = nullptr;
    std::string m_path;
    std::string m_pending;
    double m_sessionStart = 0;
};

// Escapes a text for a JSON string literal (quotes not included).
std::string jsonEscape(const std::string& s);
