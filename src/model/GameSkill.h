// The skills (slow, stop, hide): one record per configured skill with its stored count of uses,
// opening a kind with five free uses, buying and consuming uses, and the cool-down switch that
// the skill buttons drive. Which skill of a kind the player holds lives in the profile.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "model/IGameSkill.h"
#include "model/ObserverList.h"

struct SkillInfo {
    int id = 0;
    int type = 0;  // 1 slow, 2 stop, 3 hide
    int level = 0;
    int useableCount = 0;
    float cd = 0;          // seconds
    float effectTime = 0;  // seconds
};

class GameSkill : public eng::Ref {
public:
    static constexpr int kSlow = 1;
    static constexpr int kStop = 2;
    static constexpr int kHide = 3;
    static constexpr int kFreeUsesOnOpen = 5;

    GameSkill();

    // One record per configured skill; a skill seen for the first time is stored with 0 uses.
    void init();
    // Null for an id without a record.
    SkillInfo* getSkillInfo(int id);
    SkillInfo* getSkill(int id) { return getSkillInfo(id); }
    const std::vector<SkillInfo>& getSkills() const { return m_skills; }
    // 101, 201 or 301 for the three kinds, 0 otherwise.
    static int getDefaultSkillByType(int type);

    void purchaseSkill(int id, int n);
    // Opens the kind of id with five free uses, unless the player already has a skill of it.
    void openSkill(int id);
    // Consumes one use and starts the cool-down.
    void useSkill(int id);
    // The cool-down ran out.
    void enableSkill(int id);
    void disableSkill(int id);
    // False from a use until the cool-down ends (and for an unknown id).
    bool isSkillUseable(int id) const;
    void saveSkillInfo();

    // Localized name, function text and dialog title image by kind; "" for another kind.
    std::string getSkillName(int type) const;
    std::string getFunction(int type) const;
    std::string getDialogTilePath(int id);
    // The analytics label of a skill, such as "slow_level1"; "" for an unknown id.
    std::string getItemId(int id);

    void addView(IGameSkill* view) { m_views.add(view); }
    void removeView(IGameSkill* view) { m_views.remove(view); }

private:
    std::vector<SkillInfo> m_skills;
    std::vector<int> m_coolingDown;
    ObserverList<IGameSkill> m_views;
};
