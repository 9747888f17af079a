/*
 * Holds the player's figures and skills in memory, tells observers about changes and writes the
 * whole profile back to the store after each one. Most setters go through one helper that
 * compares, assigns and notifies, and they save when it reports a change. Purchases, theme unlocks
 * and the first-run setup open a batch so that the saves made inside them land together. Skills
 * are kept twice: a list of those held now, and a map from kind to the latest skill of that kind,
 * which outlives the list entry.
 */
#include "model/GamePlayer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "config/ConfigRows.h"
#include "config/TextUtil.h"
#include "engine/base/Log.h"
#include "model/Balance.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

namespace {

const char* const kOldPlayerKey = "isOldPlayer";
const char* const kSkillsKey = "skills";
const int kFirstRunStones = 15;
// Used when a profile exists but has no "stones" entry; a first run stores 15, so a new player
// does not get this value.
const int kStoredStonesDefault = 10;

std::string skillTypeKey(int kind) {
    return "skill_" + std::to_string(kind);
}

}  // namespace

GamePlayer::GamePlayer() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // The marker reads 0 until a profile has been created. The batch closes with this block,
    // before initPlayerInfo reads the values back.
    if (store->getIntegerForKey(kOldPlayerKey) == 0) {
        UserDefultUtil::Batch creation;
        setLevel(1);
        setSkillEnergy(0);
        setCoins(0, true);
        setStones(kFirstRunStones, true);
        setExperience(0);
        store->setIntegerForKey(kOldPlayerKey, 1);
        savePlayerInfo();
    }
    initPlayerInfo();
}

// Observers receive the difference, not the new value: 50 changed to 80 reports 30. The result
// tells the caller whether a save is needed.
bool GamePlayer::changeFigure(int& field, int value, void (IPlayerView::*op)(int), bool notify) {
    if (field == value) return false;
    // The subtraction is done in 64 bits, since two ints can differ by more than an int holds; the
    // clamp then limits what is reported, not what is stored.
    long long wide = static_cast<long long>(value) - field;
    int delta = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    // Assigned before the notice, so an observer that calls the getter already sees the new value.
    field = value;
    if (notify) m_views.notify([&](IPlayerView* v) { (v->*op)(delta); });
    return true;
}

void GamePlayer::setLevel(int value) {
    if (changeFigure(m_level, value, &IPlayerView::onLevelChange, true)) savePlayerInfo();
}

void GamePlayer::setSkillEnergy(int value) {
    if (changeFigure(m_skillEnergy, value, &IPlayerView::onSkillEnergyChange, true)) savePlayerInfo();
}

void GamePlayer::setExperience(int value) {
    if (changeFigure(m_experience, value, &IPlayerView::onExperienceChange, true)) savePlayerInfo();
}

void GamePlayer::setStars(int value) {
    // An unchanged total also skips the theme check below.
    if (!changeFigure(m_stars, value, &IPlayerView::onStarsChange, true)) return;
    // Saved before a theme may open: the theme's own flush would otherwise carry the level's new
    // best stars without the total, and a kill right then would count them again.
    savePlayerInfo();
    dealWithTheme();
}

void GamePlayer::setCoins(int value, bool notify) {
    // With notify off the change is still saved; the views are just not told.
    if (changeFigure(m_coins, value, &IPlayerView::onCoinsChange, notify)) savePlayerInfo();
}

void GamePlayer::setStones(int value, bool notify) {
    if (changeFigure(m_stones, value, &IPlayerView::onStonesChange, notify)) savePlayerInfo();
}

void GamePlayer::exchangeStones(int n) {
    if (n <= 0) return;
    int rate = cfg::valueOfStone();
    if (rate <= 0) {
        eng::logLine("exchangeStones: value_of_stone is %d, no exchange", rate);
        return;
    }
    m_stones = addToBalance(m_stones, n);
    // The cost is computed in 64 bits and capped at INT_MAX so that its negation fits an int. With
    // a rate of 100, 3 stones take 300 coins. Both fields are set directly, not through setCoins
    // and setStones, which would send a separate notice for each balance.
    m_coins = addToBalance(m_coins, -static_cast<int>(std::min<long long>(INT_MAX, 1LL * n * rate)));
    // Saved at once: an exchange must survive the game being killed right after it.
    savePlayerInfo();
    // One notice for both balances: the top bar animates the exchange, the shop's page redraws.
    m_views.notify([n](IPlayerView* v) { v->onExchangeStones(n); });
}

bool GamePlayer::buy(int price, const std::function<void()>& deliver) {
    if (price < 0 || m_stones < price) {
        eng::logLine("buy: %d stones cannot pay a price of %d", m_stones, price);
        return false;
    }
    // Must be open before the stones are taken: setStones saves by itself, and so may deliver. A
    // price of 0 changes no balance but still runs deliver.
    UserDefultUtil::Batch purchase;
    setStones(m_stones - price, true);
    if (deliver) deliver();
    return true;
}

// Kinds start at 1, which leaves 0 free to mean "no such skill" for the callers.
int GamePlayer::kindOfSkill(int id) {
    const SkillInfo* info = Singleton<GameSkill>::getInstance()->getSkillInfo(id);
    return info ? info->type : 0;
}

void GamePlayer::addSkill(int id) {
    if (hasSkill(id)) {
        eng::logDebug("you have this skill already");
        return;
    }
    int kind = kindOfSkill(id);
    if (kind == 0) {
        eng::logLine("addSkill: skill %d is not configured", id);
        return;
    }
    m_skills.push_back(id);
    m_views.notify([id](IPlayerView* v) { v->onSkillAdd(id); });
    // The newest skill replaces an earlier one of its kind in the map, while the list may hold
    // several of one kind.
    m_skillByType[kind] = id;
    savePlayerInfo();
}

void GamePlayer::removeSkill(int id) {
    auto it = std::find(m_skills.begin(), m_skills.end(), id);
    if (it == m_skills.end()) {
        eng::logDebug("you have no this skill !");
        return;
    }
    // The entry in m_skillByType stays on purpose of the lookup: hasSkillType remains true after
    // the last use is spent, so GameSkill::openSkill does not hand out the free uses again.
    m_skills.erase(it);
    m_views.notify([id](IPlayerView* v) { v->onSkillRemove(id); });
    savePlayerInfo();
}

void GamePlayer::onOpenSkill(int id) {
    int kind = kindOfSkill(id);
    if (kind == 0) {
        eng::logLine("onOpenSkill: skill %d is not configured", id);
        return;
    }
    // Changes the map alone; the skill is not added to the held list.
    m_skillByType[kind] = id;
    savePlayerInfo();
}

bool GamePlayer::hasSkill(int id) const {
    return std::find(m_skills.begin(), m_skills.end(), id) != m_skills.end();
}

int GamePlayer::getSkillIdByType(int kind) const {
    auto it = m_skillByType.find(kind);
    return it == m_skillByType.end() ? 0 : it->second;
}

void GamePlayer::dealWithTheme() {
    UserDefultUtil::Batch unlock;
    GameThemeManager* themes = Singleton<GameThemeManager>::getInstance();
    // Starts at 2, as each theme checked here is compared with the end of the one before it.
    for (int theme = 2; theme <= GameThemeManager::kThemeCount; ++theme) {
        if (themes->isThemeOpened(theme) || m_stars < themes->getRequireStars(theme)) continue;
        themes->unlockTheme(theme);
        GamePassManager* roster = Singleton<GamePassManager>::getInstance();
        // If the highest open level is the last of the previous theme, the player was waiting at
        // the boundary, so the new theme's first level opens now. Otherwise GamePass::onPassWin
        // opens it when the level before it is won.
        if (roster->getLatestPassId() == GameThemeManager::lastPassOfTheme(theme - 1)) {
            GamePass* first = roster->getPassModel(GameThemeManager::firstPassOfTheme(theme));
            if (first && !first->isOpen()) first->openPass();
        }
        return;
    }
}

void GamePlayer::savePlayerInfo() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    store->setIntegerForKey("level", m_level);
    store->setIntegerForKey("skillEnergy", m_skillEnergy);
    store->setIntegerForKey("coins", m_coins);
    store->setIntegerForKey("stones", m_stones);
    store->setIntegerForKey("experience", m_experience);
    store->setIntegerForKey("stars", m_stars);
    std::string skills;
    // Skills 101 and 201 are stored as "101,201"; with none held the text is empty, and split()
    // turns that back into no pieces.
    for (int id : m_skills) {
        if (!skills.empty()) skills += ",";
        skills += std::to_string(id);
    }
    store->setStringForKey(kSkillsKey, skills);
    for (const auto& [kind, id] : m_skillByType) store->setIntegerForKey(skillTypeKey(kind).c_str(), id);
    UserDefultUtil::flush();
}

void GamePlayer::initPlayerInfo() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // Fields are assigned directly, not through the setters, so loading neither notifies observers
    // nor saves a half-read profile.
    m_level = store->getIntegerForKey("level", 1);
    m_skillEnergy = store->getIntegerForKey("skillEnergy");
    m_coins = store->getIntegerForKey("coins");
    m_stones = store->getIntegerForKey("stones", kStoredStonesDefault);
    m_experience = store->getIntegerForKey("experience");
    m_stars = store->getIntegerForKey("stars");

    m_skills.clear();
    for (const std::string& piece : split(store->getStringForKey(kSkillsKey), ",")) {
        // Text without a leading number reads as 0 and is dropped below.
        int id = getIntegerValue(piece.c_str());
        if (id > 0) {
            m_skills.push_back(id);
        } else {
            eng::logLine("initPlayerInfo: stored skill \"%s\" is not a skill id, dropped", piece.c_str());
        }
    }

    m_skillByType.clear();
    for (int kind = 1; kind <= 3; ++kind) {
        int id = store->getIntegerForKey(skillTypeKey(kind).c_str());
        // A kind without a stored skill gets no map entry, so getSkillIdByType answers 0 for it.
        if (id > 0) m_skillByType[kind] = id;
    }
}
