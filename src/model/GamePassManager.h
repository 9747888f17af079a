// The level roster: one GamePass per configured level, the level being played, and the entry
// points that start, retry and end an attempt.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "model/GamePass.h"
#include "model/IPassManageView.h"
#include "model/ObserverList.h"
#include "model/PassInfo.h"

class GamePassManager : public eng::Ref {
public:
    // Reads the level list from the configuration, so it must be bound first.
    GamePassManager();
    ~GamePassManager() override;

    void init();
    // Null for an unknown id.
    GamePass* getPassModel(int id) const;
    const std::vector<int>& getOrderedPassIds() const { return m_orderedIds; }
    int getPassCount() const { return static_cast<int>(m_orderedIds.size()); }
    // The highest open level, 0 when none is open.
    int getLatestPassId() const;

    // A fresh start of level id; resets the retry count.
    void challengePass(int id);
    // A restart from inside play; counts the retry.
    void retryPass(int id);
    // Hands the result of the current attempt to its level.
    void dealOnChallengePassEnd(const Report& report);
    void releaseAllPasses();

    int getCurrentPassId() const { return m_currentPassId; }
    int getRetryCount() const { return m_retryCount; }
    int getWinCount() const { return m_winCount; }
    void setWinCount(int n) { m_winCount = n; }
    int getEarlyOpenTheme() const { return m_earlyOpenTheme; }
    void setEarlyOpenTheme(int theme) { m_earlyOpenTheme = theme; }

    void addView(IPassManageView* view) { m_views.add(view); }
    void removeView(IPassManageView* view) { m_views.remove(view); }

private:
    // The level for a start by id, or null (logged) when there is none.
    GamePass* passToStart(int id) const;

    int m_currentPassId = 0;
    int m_retryCount = 0;
    int m_winCount = 0;
    int m_earlyOpenTheme = 0;
    std::unordered_map<int, eng::RefPtr<GamePass>> m_passes;
    std::vector<int> m_orderedIds;
    ObserverList<IPassManageView> m_views;
};
