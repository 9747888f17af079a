/*
 * Runs one level from start to result and keeps its record in the key-value store under a
 * per-level prefix. Starting or restarting builds a view and presents it; the attempt's report
 * later comes back through onChallengeEnd, which branches to the win or the loss handler. A win
 * pays into the shared player profile, raises the level's bests and may open the following level
 * through the roster. The order inside the win handler matters, because adding stars can itself
 * unlock a theme.
 */
#include "model/GamePass.h"

#include <algorithm>

#include "config/ConfigRows.h"
#include "engine/base/Log.h"
#include "model/Balance.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"

namespace {

// These are suffixes: key() puts the level's prefix before them, so level 7 keeps its open flag
// under "pass7_openTag".
const char* const kOpenTag = "_openTag";
const char* const kHasPassTag = "_hasPassTag";
const char* const kBestScore = "_bestScore";
const char* const kBestStar = "_bestStar";

}  // namespace

GamePass* GamePass::thePass(int id) {
    GamePass* pass = new GamePass();
    pass->initWith(id);
    pass->autorelease();
    return pass;
}

void GamePass::initWith(int id) {
    m_info.passId = id;
    m_keyPrefix = "pass" + std::to_string(id);
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // A flag that was not stored reads as 0. Level 1 has no predecessor whose win could open it,
    // so it is opened here, before the flags are read below.
    if (id == 1 && store->getIntegerForKey(key(kOpenTag).c_str()) == 0) {
        store->setIntegerForKey(key(kOpenTag).c_str(), 1);
        UserDefultUtil::flush();
    }
    m_bestScore = store->getIntegerForKey(key(kBestScore).c_str());
    m_bestStar = store->getIntegerForKey(key(kBestStar).c_str());
    m_openTag = store->getIntegerForKey(key(kOpenTag).c_str());
    m_passTag = store->getIntegerForKey(key(kHasPassTag).c_str());
}

void GamePass::openPass() {
    m_openTag = 1;
    m_views.notify([](IPassView* v) { v->onPassOpened(); });
    Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(key(kOpenTag).c_str(), 1);
    UserDefultUtil::flush();
}

void GamePass::passPass() {
    m_passTag = 1;
    m_views.notify([](IPassView* v) { v->onPassPassed(); });
    Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(key(kHasPassTag).c_str(), 1);
    UserDefultUtil::flush();
}

void GamePass::savePassInfo() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    store->setIntegerForKey(key(kBestStar).c_str(), m_bestStar);
    store->setIntegerForKey(key(kBestScore).c_str(), m_bestScore);
    store->setIntegerForKey(key(kOpenTag).c_str(), m_openTag);
    store->setIntegerForKey(key(kHasPassTag).c_str(), m_passTag);
    UserDefultUtil::flush();
}

IPassView* GamePass::createChallengePassView() {
    return PassViewFactory::create(m_info);
}

void GamePass::challengePass() {
    // May be null when no view can be built, which is why the result handlers test m_currentView
    // first.
    m_currentView = createChallengePassView();
    PassViewFactory::present(m_currentView, false);
    // The won flag still reflects earlier attempts here, so a first try at a level logs nothing.
    if (isPassed()) Analytics::getInstance()->event("retry_pass", getPassItemId());
}

void GamePass::retryPass() {
    m_currentView = createChallengePassView();
    PassViewFactory::present(m_currentView, true);
    Analytics::getInstance()->event(isPassed() ? "retry_pass" : "retry_pass_after_failed", getPassItemId());
}

void GamePass::onChallengeEnd(const Report& report) {
    if (report.isWin != 0) {
        onPassWin(report);
    } else {
        onPassLose(report);
    }
}

int GamePass::themeOf(int passId) {
    int theme = cfg::passRow(passId).themeId;
    return theme > 0 ? theme : GameThemeManager::themeOfPass(passId);
}

void GamePass::onPassWin(const Report& report) {
    // One save for the whole win: a kill never leaves the coins paid with the level not won.
    UserDefultUtil::Batch win;
    m_bestScore = std::max(m_bestScore, static_cast<int>(report.score));

    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // addToBalance caps the sum: 2147483600 coins plus 100 give 2147483647.
    player->setCoins(addToBalance(player->getCoins(), report.coins), false);
    player->setStones(addToBalance(player->getStones(), report.stones), false);
    player->setExperience(player->getExperience() + report.experience);

    // The view hears of the win before the best stars and the won flag change, so getBestStar()
    // still gives the previous best at this point.
    if (m_currentView) m_currentView->onChallengeEnd(true);

    // Just the improvement counts towards the total: a best of 1 beaten by 3 adds 2 stars, and
    // repeating 3 adds none.
    if (report.stars > m_bestStar) {
        int gained = report.stars - m_bestStar;
        m_bestStar = report.stars;
        Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(key(kBestStar).c_str(), m_bestStar);
        player->setStars(player->getStars() + gained);
    }
    passPass();

    // Looked up after setStars, which may have unlocked the next theme and opened this very level;
    // the isOpen test then avoids opening it twice. Null after the last level.
    GamePass* next = Singleton<GamePassManager>::getInstance()->getPassModel(getPassId() + 1);
    if (next && !next->isOpen() &&
        Singleton<GameThemeManager>::getInstance()->isThemeOpened(themeOf(getPassId() + 1)))
        next->openPass();
    // Also stores the best score, which was changed above in memory alone.
    savePassInfo();
}

void GamePass::onPassLose(const Report&) {
    if (m_currentView) m_currentView->onChallengeEnd(false);
}

std::string GamePass::getPassItemId() const {
    return "pass_" + std::to_string(m_info.passId);
}
