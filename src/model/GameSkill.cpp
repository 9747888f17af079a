/*
 * Keeps a record per configured skill, combining settings from the configuration with a stored
 * count of uses. Opening a kind is a purchase with free uses; purchases and uses update the count,
 * adjust the profile's held skills, notify observers and save, all within one batch. The cool-down
 * is a list of ids in memory: using a skill puts its id there, and enableSkill takes it out. No
 * timing happens here, so a caller has to report the end of the cool-down.
 */
#include "model/GameSkill.h"

#include <algorithm>

#include "config/ConfigRows.h"
#include "config/LocalizedText.h"
#include "engine/base/Log.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"

namespace {

std::string idKey(int id) {
    return "skillId_" + std::to_string(id);
}
std::string countKey(int id) {
    return "useableCountOfskillId_" + std::to_string(id);
}

// Per kind (1 slow, 2 stop, 3 hide): the analytics word and the text and image keys.
struct KindTexts {
    const char* word;
    const char* useEvent;
    const char* nameKey;
    const char* functionKey;
    const char* titleKey;
};

// Kinds count from 1 and the table from 0, so kind 3 reads entry 2. Null for other kinds, which
// callers must check.
const KindTexts* kindTexts(int type) {
    static const KindTexts kTexts[] = {
        {"slow", "use_slow_skill", "skill_slow_name", "skill_slow_function", "skill_slow_title"},
        {"stop", "use_stop_skill", "skill_stop_name", "skill_stop_function", "skill_stop_title"},
        {"hide", "use_hide_skill", "skill_hide_name", "skill_hide_function", "skill_hide_title"},
    };
    return type >= 1 && type <= 3 ? &kTexts[type - 1] : nullptr;
}

}  // namespace

GameSkill::GameSkill() {
    init();
}

void GameSkill::init() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    m_skills.clear();
    // Cool-downs are not stored, so after a reload no skill is cooling down.
    m_coolingDown.clear();
    bool created = false;
    for (int id : cfg::skillIds()) {
        // The id is stored as its own marker: 0 means the skill has no record yet. Existing
        // records keep their count of uses.
        if (store->getIntegerForKey(idKey(id).c_str()) == 0) {
            store->setIntegerForKey(idKey(id).c_str(), id);
            store->setIntegerForKey(countKey(id).c_str(), 0);
            created = true;
        }
        // Kind, level and times are read from the configuration on each load; just the id and the
        // count come from the store.
        cfg::SkillRow row = cfg::skillRow(id);
        SkillInfo info;
        info.id = store->getIntegerForKey(idKey(id).c_str());
        info.type = row.typeId;
        info.level = row.level;
        info.useableCount = store->getIntegerForKey(countKey(id).c_str());
        info.cd = static_cast<float>(row.cd);
        info.effectTime = static_cast<float>(row.effectTime);
        m_skills.push_back(info);
    }
    // One flush for every record a first run creates.
    if (created) UserDefultUtil::flush();
}

// The pointer leads into m_skills, so changes through it reach the record. Don't keep it across
// init(), which rebuilds the vector.
SkillInfo* GameSkill::getSkillInfo(int id) {
    for (SkillInfo& info : m_skills)
        if (info.id == id) return &info;
    return nullptr;
}

int GameSkill::getDefaultSkillByType(int type) {
    switch (type) {
        case kSlow:
            return 101;
        case kStop:
            return 201;
        case kHide:
            return 301;
        default:
            return 0;
    }
}

void GameSkill::purchaseSkill(int id, int n) {
    UserDefultUtil::Batch purchase;
    SkillInfo* info = getSkillInfo(id);
    if (!info) {
        eng::logLine("purchaseSkill: skill %d is not configured", id);
        return;
    }
    info->useableCount += n;
    // Buying uses also ends a running cool-down.
    enableSkill(id);
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // A skill whose uses ran out was removed from the profile, so a new purchase has to add it
    // again.
    if (!player->hasSkill(id)) player->addSkill(id);
    m_views.notify([id, n](IGameSkill* v) { v->onUseableCountChange(id, n); });
    saveSkillInfo();
}

void GameSkill::openSkill(int id) {
    UserDefultUtil::Batch opening;
    SkillInfo* info = getSkillInfo(id);
    if (!info) {
        eng::logLine("openSkill: skill %d is not configured", id);
        return;
    }
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // Must come before the purchase, which itself registers the kind with the player. A kind whose
    // uses are all spent still counts as opened.
    if (player->hasSkillType(info->type)) return;
    purchaseSkill(id, kFreeUsesOnOpen);
    m_views.notify([id](IGameSkill* v) { v->onOpenSkill(id); });
    // purchaseSkill skips addSkill for a skill already held, so the kind is set here for that case
    // too.
    player->onOpenSkill(id);
    saveSkillInfo();
}

void GameSkill::useSkill(int id) {
    UserDefultUtil::Batch use;
    SkillInfo* info = getSkillInfo(id);
    if (!info) {
        eng::logLine("useSkill: skill %d is not configured", id);
        return;
    }
    // A use without uses left would store a negative count and keep the skill held.
    if (info->useableCount <= 0) {
        eng::logLine("useSkill: skill %d has no use left", id);
        return;
    }
    info->useableCount -= 1;
    // The record stays with a count of 0; what goes is the entry in the player's held list.
    if (info->useableCount == 0) Singleton<GamePlayer>::getInstance()->removeSkill(id);
    m_views.notify([id](IGameSkill* v) {
        v->onUseSkill(id);
        v->onUseableCountChange(id, -1);
    });
    // Comes after the notices above, so during onUseSkill the skill is not yet in the cool-down
    // list.
    disableSkill(id);
    saveSkillInfo();

    // A kind outside 1 to 3 has no event name, but its consumption is still reported on the next
    // line.
    if (const KindTexts* texts = kindTexts(info->type)) Analytics::getInstance()->event(texts->useEvent);
    Analytics::getInstance()->use(getItemId(id), 1, cfg::skillRow(id).buyCostStones);
}

void GameSkill::enableSkill(int id) {
    // Harmless for an id that is not cooling down; the views are told either way.
    m_coolingDown.erase(std::remove(m_coolingDown.begin(), m_coolingDown.end(), id), m_coolingDown.end());
    m_views.notify([id](IGameSkill* v) { v->onSkillUseable(id); });
}

void GameSkill::disableSkill(int id) {
    // Keeps each id in the list at most once, even if the skill is disabled repeatedly.
    if (std::find(m_coolingDown.begin(), m_coolingDown.end(), id) == m_coolingDown.end())
        m_coolingDown.push_back(id);
    m_views.notify([id](IGameSkill* v) { v->onSkillUnuseable(id); });
}

// Looks at the cool-down and not at the uses left; useSkill checks the count itself.
bool GameSkill::isSkillUseable(int id) const {
    bool known =
        std::any_of(m_skills.begin(), m_skills.end(), [id](const SkillInfo& s) { return s.id == id; });
    return known && std::find(m_coolingDown.begin(), m_coolingDown.end(), id) == m_coolingDown.end();
}

void GameSkill::saveSkillInfo() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // Writes all records, not just the changed one.
    for (const SkillInfo& info : m_skills) {
        store->setIntegerForKey(idKey(info.id).c_str(), info.id);
        store->setIntegerForKey(countKey(info.id).c_str(), info.useableCount);
    }
    // Flushed here too: uses bought with stones must not wait for another model's save.
    UserDefultUtil::flush();
}

std::string GameSkill::getSkillName(int type) const {
    const KindTexts* texts = kindTexts(type);
    return texts ? getTextByKey(texts->nameKey) : "";
}

std::string GameSkill::getFunction(int type) const {
    const KindTexts* texts = kindTexts(type);
    return texts ? getTextByKey(texts->functionKey) : "";
}

std::string GameSkill::getDialogTilePath(int id) {
    // This takes a skill id, unlike the two lookups above, which take a kind; the id is mapped to
    // its kind first.
    SkillInfo* info = getSkillInfo(id);
    const KindTexts* texts = info ? kindTexts(info->type) : nullptr;
    return texts ? getSpritePathByKey(texts->titleKey) : "";
}

std::string GameSkill::getItemId(int id) {
    SkillInfo* info = getSkillInfo(id);
    if (!info) return "";
    const KindTexts* texts = kindTexts(info->type);
    // A skill of kind 3 and level 2 gives "hide_level2"; for an unlisted kind the word is left
    // out, giving "_level2".
    return std::string(texts ? texts->word : "") + "_level" + std::to_string(info->level);
}
