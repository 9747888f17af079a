// Observer of the player's profile: each figure's change arrives as new minus old.
#pragma once

class IPlayerView {
public:
    virtual ~IPlayerView() = default;
    virtual void onLevelChange(int delta) {}
    virtual void onPowerChange(int delta) {}
    virtual void onSkillEnergyChange(int delta) {}
    virtual void onCoinsChange(int delta) {}
    virtual void onStonesChange(int delta) {}
    virtual void onExperienceChange(int delta) {}
    virtual void onStarsChange(int delta) {}
    virtual void onSkillAdd(int skillId) {}
    virtual void onSkillRemove(int skillId) {}
    // Raised by the top bar on itself after an exchange, never by the profile.
    virtual void onExchangeStones(int stones) {}
};
