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
    // An exchange of coins for `stones` stones (`GamePlayer::exchangeStones`): both balances
    // changed at once; no onCoinsChange or onStonesChange follows.
    virtual void onExchangeStones(int stones) {}
};
