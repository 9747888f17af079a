// The player's profile: coins, stones, stars, experience, level, skill energy and the skills
// held. Every change is stored and flushed at once; observers hear how much a figure changed.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "model/IPlayerView.h"
#include "model/ObserverList.h"

class GamePlayer : public eng::Ref {
public:
    // Creates the profile on a first run (15 stones), then reads it from the store.
    GamePlayer();

    int getLevel() const { return m_level; }
    int getSkillEnergy() const { return m_skillEnergy; }
    int getCoins() const { return m_coins; }
    int getStones() const { return m_stones; }
    int getExperience() const { return m_experience; }
    int getStars() const { return m_stars; }
    const std::vector<int>& getSkills() const { return m_skills; }

    // Each setter does nothing for an unchanged value; otherwise it notifies and saves.
    void setLevel(int value);
    void setSkillEnergy(int value);
    void setExperience(int value);
    // May unlock the next theme before saving.
    void setStars(int value);
    // Saves on a change; tells the views only when notify is set.
    void setCoins(int value, bool notify);
    void setStones(int value, bool notify);
    // Buys n stones with coins at the configured rate; the top bar shows the exchange itself.
    void exchangeStones(int n);
    // Pays price stones (views told) and runs deliver, saved as one: a kill leaves the stones
    // and what they bought, or neither. False, with nothing spent, for too few stones or a
    // negative price.
    bool buy(int price, const std::function<void()>& deliver);

    void addSkill(int id);
    void removeSkill(int id);
    // Makes id the player's skill of its kind, without telling anyone.
    void onOpenSkill(int id);
    bool hasSkill(int id) const;
    // 0 when the player never had a skill of that kind.
    int getSkillIdByType(int kind) const;
    bool hasSkillType(int kind) const { return getSkillIdByType(kind) != 0; }

    // Unlocks the first theme whose star requirement is now met (at most one per call).
    void dealWithTheme();
    void savePlayerInfo();
    void initPlayerInfo();

    void addView(IPlayerView* view) { m_views.add(view); }
    void removeView(IPlayerView* view) { m_views.remove(view); }

private:
    // Sets field; on a change tells the views (when notify) and returns true.
    bool changeFigure(int& field, int value, void (IPlayerView::*op)(int), bool notify);
    // The kind of a configured skill, 0 for an unknown id.
    static int kindOfSkill(int id);

    int m_level = 0;
    int m_skillEnergy = 0;
    int m_coins = 0;
    int m_stones = 0;
    int m_experience = 0;
    int m_stars = 0;
    std::vector<int> m_skills;
    std::map<int, int> m_skillByType;
    ObserverList<IPlayerView> m_views;
};
