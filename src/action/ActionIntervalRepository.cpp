/*
 * Fills a table of frame delays from an XML file and answers lookups by id, possibly from another
 * thread than the one filling it. Two atomic flags carry the hand-over: m_loading is claimed by
 * the one caller that may fill, and m_initialised is set once the records are complete. Lookups
 * wait while the first is set without the second, then read the map without a lock. The map must
 * therefore not change after the fill, and the reset is only for times when nobody reads.
 */
#include "action/ActionIntervalRepository.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "action/XmlFile.h"
#include "engine/base/Log.h"

ActionIntervalRepository& ActionIntervalRepository::theRepository() {
    static ActionIntervalRepository repo;
    return repo;
}

void ActionIntervalRepository::initWithFile(const char* file) {
    // The exchange lets just one of several simultaneous callers through; the others see true and
    // leave.
    if (m_initialised.load(std::memory_order_acquire) || m_loading.exchange(true)) {
        eng::logLine("ActionIntervalRepository::initWithFile called after init!!!!");
        return;
    }
    eng::logDebug("begin to init ActionIntervalRepository ...");
    XmlFile xml;
    if (xml.load(file ? file : "")) {
        for (auto* e = xml.root()->first_node(); e; e = e->next_sibling()) {
            int id = std::atoi(XmlFile::attr(e, "id"));
            long count = std::atol(XmlFile::attr(e, "frame_count"));
            ActionIntervalProperty rec;
            rec.res = XmlFile::attr(e, "res");
            const char* p = XmlFile::attr(e, "delays");
            // Stops at the stated count, at the end of the text or at the first thing that is not
            // a number. For example, "0.1, 0.2" with a count of 3 yields two delays and the log
            // line below.
            while (*p && static_cast<long>(rec.delays.size()) < count) {
                char* end = nullptr;
                float d = std::strtof(p, &end);
                if (end == p) break;
                rec.delays.push_back(d);
                p = end;
                while (*p == ',' || *p == ' ') ++p;
            }
            if (static_cast<long>(rec.delays.size()) < count)
                eng::logLine("ActionIntervalRepository: id %d lists %zu of its %ld delays", id,
                             rec.delays.size(), count);
            // A repeated id replaces the earlier record.
            m_records[id] = std::move(rec);
        }
    } else {
        eng::logLine("ActionIntervalRepository: %s", xml.error().c_str());
    }
    eng::logDebug("ActionIntervalRepository init finished");
    // Set even when the file failed to load, or waiting readers would spin forever. The release
    // store pairs with the acquire load in waitForInit, making the finished records visible to
    // them.
    m_initialised.store(true, std::memory_order_release);
}

void ActionIntervalRepository::waitForInit() const {
    // Only a fill under way is waited for: asking before anyone started it must not hang.
    while (m_loading.load(std::memory_order_acquire) && !m_initialised.load(std::memory_order_acquire))
        std::this_thread::yield();
}

const ActionIntervalProperty& ActionIntervalRepository::getActionInterval(int id) {
    waitForInit();
    auto it = m_records.find(id);
    if (it != m_records.end()) return it->second;
    if (m_records.empty()) {
        static const ActionIntervalProperty kNone;
        eng::logLine("ActionIntervalRepository: no intervals at all, asked for id %d", id);
        return kNone;
    }
    // The map is ordered, so the fallback is the record with the lowest id, not the first one in
    // the file.
    return m_records.begin()->second;
}

bool ActionIntervalRepository::hasActionInterval(int id) {
    waitForInit();
    return m_records.count(id) != 0;
}

void ActionIntervalRepository::resetForTests() {
    m_records.clear();
    m_loading.store(false);
    m_initialised.store(false);
}

const ActionIntervalProperty& getActionInterval(int id) {
    return ActionIntervalRepository::theRepository().getActionInterval(id);
}

bool hasActionInterval(int id) {
    return ActionIntervalRepository::theRepository().hasActionInterval(id);
}

std::function<void()> actionIntervalInitializer() {
    return [] {
        ActionIntervalRepository::theRepository().initWithFile("res/configure/internal_animation.xml");
    };
}
