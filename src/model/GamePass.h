// The model of one level ("pass"): open and won flags, best score and stars, and one attempt's
// life from building the level view to crediting its result. Owned by the level roster.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "model/IPassView.h"
#include "model/ObserverList.h"
#include "model/PassInfo.h"

class GamePass : public eng::Ref {
public:
    // A level model released at the end of the frame unless someone retains it.
    static GamePass* thePass(int id);
    // Reads the level's stored state; level 1 is opened on the first run.
    void initWith(int id);

    int getPassId() const { return m_info.passId; }
    const PassInfo& getPassInfo() const { return m_info; }
    bool isOpen() const { return m_openTag == 1; }
    bool isPassed() const { return m_passTag == 1; }
    int getBestScore() const { return m_bestScore; }
    int getBestStar() const { return m_bestStar; }
    // The level view of the running attempt, null when none runs.
    IPassView* getCurrentView() const { return m_currentView; }

    void openPass();
    void passPass();
    void savePassInfo();

    // Null when no level view can be built.
    IPassView* createChallengePassView();
    // A fresh attempt: builds the view and switches to the play screen.
    void challengePass();
    // A restart from inside play: rebuilds the play screen with a new view.
    void retryPass();
    // The player left the level.
    void giveUp() { m_currentView = nullptr; }

    void onChallengeEnd(const Report& report);
    // Credits the rewards, keeps the best results, marks the level won and opens the next one.
    void onPassWin(const Report& report);
    // Credits nothing; only tells the level view.
    void onPassLose(const Report& report);

    // "pass_<id>", the level's label in analytics.
    std::string getPassItemId() const;

    void addView(IPassView* view) { m_views.add(view); }
    void removeView(IPassView* view) { m_views.remove(view); }

private:
    std::string key(const char* suffix) const { return m_keyPrefix + suffix; }
    // The level's theme as configured, or by its id when the row is missing.
    static int themeOf(int passId);

    PassInfo m_info;
    int m_bestStar = 0;
    int m_bestScore = 0;
    int m_openTag = 0;
    int m_passTag = 0;
    IPassView* m_currentView = nullptr;
    ObserverList<IPassView> m_views;
    std::string m_keyPrefix;
};
