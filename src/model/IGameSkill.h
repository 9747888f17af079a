// Observer of the skills: uses, use counts, opening, and whether a skill can be used right now.
#pragma once

class IGameSkill {
public:
    virtual ~IGameSkill() = default;
    virtual void onUseSkill(int id) {}
    virtual void onUpgradeSkill(int id) {}
    virtual void onOpenSkill(int id) {}
    virtual void onUseableCountChange(int id, int delta) {}
    virtual void onSkillUseable(int id) {}
    virtual void onSkillUnuseable(int id) {}
};
