// The table of per-frame intervals by id, read once from "res/configure/internal_animation.xml"
// (possibly by a loading thread; readers wait until it is filled).
#pragma once

#include <atomic>
#include <functional>
#include <map>

#include "action/IntervalAnimation.h"

class ActionIntervalRepository {
public:
    static ActionIntervalRepository& theRepository();
    // Refused with a log line after the first time.
    void initWithFile(const char* file);
    // An unknown id gives the first record; an empty table an empty record (with a log line).
    const ActionIntervalProperty& getActionInterval(int id);
    bool hasActionInterval(int id);
    bool isInitialised() const { return m_initialised.load(std::memory_order_acquire); }
    // A fill has started (it may not have ended).
    bool isFilling() const { return m_loading.load(std::memory_order_acquire); }
    size_t size() const { return m_records.size(); }
    // Back to empty, for tests.
    void resetForTests();

private:
    void waitForInit() const;
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_loading{false};
    std::map<int, ActionIntervalProperty> m_records;
};

const ActionIntervalProperty& getActionInterval(int id);
bool hasActionInterval(int id);
// What a loading task runs to fill the table from its file.
std::function<void()> actionIntervalInitializer();
