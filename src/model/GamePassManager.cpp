/*
 * Builds one level model per configured id and keeps them in a map for lookup, beside a sorted id
 * list that gives their order. A start or retry looks the level up, records its id as the current
 * one and hands control to that model; the report that ends the attempt goes to the recorded id.
 */
#include "model/GamePassManager.h"

#include <algorithm>

#include "config/ConfigLists.h"
#include "engine/base/Log.h"

GamePassManager::GamePassManager() {
    init();
}

GamePassManager::~GamePassManager() {
    releaseAllPasses();
}

void GamePassManager::init() {
    releaseAllPasses();
    std::vector<int> ids = pass_cfg::getAllPassIds();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        // A repeated id is skipped, so the map and the ordered list hold the same ids and
        // getLatestPassId can use each lookup without a null check.
        if (m_passes.count(id)) continue;
        m_passes.emplace(id, eng::RefPtr<GamePass>(GamePass::thePass(id)));
        m_orderedIds.push_back(id);
    }
}

void GamePassManager::releaseAllPasses() {
    m_passes.clear();
    m_orderedIds.clear();
}

GamePass* GamePassManager::getPassModel(int id) const {
    auto it = m_passes.find(id);
    return it == m_passes.end() ? nullptr : it->second.get();
}

int GamePassManager::getLatestPassId() const {
    // Searches from the highest id down and stops at the first open level, so closed levels below
    // it don't matter.
    for (auto it = m_orderedIds.rbegin(); it != m_orderedIds.rend(); ++it)
        if (getPassModel(*it)->isOpen()) return *it;
    return 0;
}

GamePass* GamePassManager::passToStart(int id) const {
    GamePass* pass = id > getPassCount() ? nullptr : getPassModel(id);
    if (!pass) eng::logDebug("have no new pass!");
    return pass;
}

void GamePassManager::challengePass(int id) {
    GamePass* pass = passToStart(id);
    if (!pass) return;
    m_currentPassId = id;
    pass->challengePass();
    m_retryCount = 0;
}

void GamePassManager::retryPass(int id) {
    GamePass* pass = passToStart(id);
    if (!pass) return;
    m_currentPassId = id;
    pass->retryPass();
    ++m_retryCount;
}

void GamePassManager::dealOnChallengePassEnd(const Report& report) {
    GamePass* pass = getPassModel(m_currentPassId);
    if (!pass) {
        eng::logLine("an attempt ended with no level being played (pass %d)", m_currentPassId);
        return;
    }
    pass->onChallengeEnd(report);
}
