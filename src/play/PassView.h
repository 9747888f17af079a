// The view of one level being played: builds the map, hero, monsters, pick-ups and exit from the
// configuration, runs the play loop (collisions, pick-ups, death, the exit and the win), the
// controls' touch bookkeeping, pause, relive and the skill effects. Monsters run on the view's
// private clock, so pause and the stop and slow skills are one change of its time scale. The
// relive's protection, the hide's last seconds and the hero's blinking run on the play clock,
// which keeps real time except that it stands still while the level is paused.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "model/IGameSkill.h"
#include "model/IPassView.h"
#include "model/PassInfo.h"
#include "play/GameMapDataUtil.h"
#include "play/TouchBookkeeping.h"
#include "play/VirtualFingers.h"
#include "play/WalkGrid.h"
#include "ui/FocusHost.h"

namespace eng {
class Action;
class ActionInterval;
class TmxMap;
class ActionManager;
class Scheduler;
class Sprite;
}  // namespace eng
class MonsterSprite;
class OperateMenuNode;
class PlayerSprite;
class TargetSprite;

class PassView : public eng::Node,
                 public eng::StandardTouchDelegate,
                 public IPassView,
                 public IGameSkill,
                 public eng::KeypadDelegate,
                 public eng::KeyboardListener,
                 public ui::FocusHost {
public:
    // Collision kinds.
    enum { kNothing = 0, kMonster = 1, kCoin = 2, kStone = 3, kTarget = 4, kExit = 5 };
    // Results of the hit test beyond the direction buttons.
    static constexpr int kPauseResult = 11;
    static constexpr int kPauseTag = 1;
    static constexpr int kMaskTag = -1000, kGuideLineTag = -1001;
    static constexpr int kStandingTag = -100;

    static PassView* createWith(const PassInfo& info);
    bool initWith(const PassInfo& info);
    ~PassView() override;
    // Installs createWith as the level models' way to build their view.
    static void registerFactory();
    // The level view on stage, or null.
    static PassView* getRunning() { return s_running; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

    // ---- building ----
    // Starts a monster's patrol from where it stands (after its configured delay).
    void runCfgIntervalAction(eng::Node* node, int motionId);
    eng::ActionInterval* initActionWithCfg(int motionId, const eng::Vec2& start) const;
    void removeMaskLayer();

    // ---- the play loop ----
    static bool isCollision(eng::Node* a, eng::Node* b);
    int checkCollision(eng::Node*& touched);
    void moveHero(float dt);
    bool isAccessable(const eng::Vec2& point) const;
    int calculateStar() const;
    int calculteScore() const;
    void onHeroDead();
    void onGameWin();
    void onChallengeEnd(bool won) override;
    // Never shown: stops the entrance and looks, which would otherwise keep the view alive.
    void discard() override;
    // Pausing does nothing once the level has ended (dying, winning, lost) or while it is paused;
    // resuming does nothing unless it is paused.
    void pauseGame();
    void onPauseGame();
    void resumeGame();
    void onResumeGame();
    void onSureToRelive();
    void onRelive();
    void hidePlayer();
    void appearPlayer();

    // ---- controls ----
    int getTouchResult(const eng::Vec2& point);
    int getStateByTouchResult() const { return m_touches.direction(); }
    void checkChangeBtnState();
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}
    // Arrow keys and WASD press the direction buttons as extra fingers.
    bool onKey(int key, bool down) override;
    // Whether the arrows steer the hero now: no panel is up and the level is not paused. Meanwhile
    // nothing on the screen takes the key focus and no ring shows.
    bool steersWithArrows() const override;
    // The centre of a direction button in window coordinates.
    eng::Vec2 buttonCentre(int tag) const;
    // The same for the button a VirtualFingers bit stands for (keys and replays press these).
    eng::Vec2 buttonCentreForBit(unsigned bit) const;
    // The held direction buttons as a mask of VirtualFingers bits.
    unsigned heldMask() const;

    // ---- skills ----
    void onUseSkill(int skillId) override;
    void slowDownMonsters();
    void stopMonsters();
    void recoverMonsters();
    void iceOnMonsters();
    void iceOffMonsters();
    void recoverGame(int type);
    void recoverGameByHide() { recoverGame(3); }
    void onSkillBtnClicked(int type);
    void onSureToOpenSkillByStones();
    void onCloseSkillTipDialog();

    // ---- state, for the screens, tools and tests ----
    int getPassId() const { return m_passId; }
    int getDirection() const { return m_direction; }
    void setDirection(int d) { m_direction = d; }
    bool isStarted() const { return m_started; }
    bool isClockRunning() const { return m_clockRunning; }
    bool isEnded() const { return m_ended; }
    bool isPaused() const { return m_runState == 1; }
    bool isSlowActive() const { return m_slowActive; }
    bool isStopActive() const { return m_stopActive; }
    bool isHideActive() const { return m_hideActive; }
    float getElapsed() const { return m_elapsed; }
    float getValuePerCoin() const { return m_valuePerCoin; }
    const Report& getReport() const { return m_report; }
    eng::Node* getMap() const { return m_map; }
    const MapMetrics& getMetrics() const { return m_metrics; }
    const WalkGrid& getWalkGrid() const { return m_walk; }
    OperateMenuNode* getControls() const { return m_controls; }
    eng::Node* getCurrentPanel() const { return m_currentPanel.get(); }
    PlayerSprite* getHero() const { return m_hero; }
    TargetSprite* getExit() const { return m_exit; }
    eng::Sprite* getPauseButton() const { return m_pauseButton; }
    const std::vector<MonsterSprite*>& getMonsters() const { return m_monsters; }
    const std::vector<eng::Sprite*>& getCoins() const { return m_coins; }
    const std::vector<eng::Sprite*>& getStones() const { return m_stones; }
    const std::vector<TargetSprite*>& getTargets() const { return m_targets; }
    eng::Scheduler* getPrivateScheduler() const { return m_scheduler.get(); }
    eng::Scheduler* getPlayClock() const { return m_playClock.get(); }
    eng::ActionManager* getPrivateActionManager() const { return m_actionManager.get(); }
    const TouchBookkeeping& getTouchBookkeeping() const { return m_touches; }
    int getSelectedSkill() const { return m_selectedSkill; }

    static constexpr float kHeroAppearDelay = 0.1f;

private:
    void forgetAttempt();
    // Keeps the reachable rows of the map between the controls and the top bar (see MapPlacement).
    void placeMap(const std::vector<int>& start);
    bool buildMap(const std::string& path);
    void buildHero(const std::vector<int>& start);
    void buildMonsters(const int monsterConfigId);
    eng::Sprite* lookSprite(int lookId);
    void buildPickups(int monsterConfigId);
    void buildExit(const std::vector<int>& desTarget);
    void buildDecorations();
    void buildInterface();
    void raiseForTutorial();
    eng::Vec2 cellCentre(int col, int row) const;

    void runSkillTimers(float dt);
    // A sequence on the play clock: on the view's own timer node, or blinking the hero.
    void runTimer(eng::Action* action);
    void runHeroBlink(float seconds, int times);
    void stopHeroBlink();
    void onCaught();
    void onCoin(eng::Node* coin);
    void onStone(eng::Node* stone);
    void onTarget(eng::Node* target);
    void onExitReached();
    void openExit();
    void playEffect(const char* name) const;
    void addWidget(eng::Node* node, int z);
    void afterTouches(bool images);
    int skillIdForType(int type) const;
    int skillEffectTime(int type) const;
    int openSkillPrice(int type) const;

    static PassView* s_running;

    int m_passId = 0;
    int m_direction = 0;
    bool m_started = false, m_clockRunning = false, m_ended = false;
    bool m_slowActive = false, m_stopActive = false, m_hideActive = false;
    int m_runState = 0;
    int m_touchPriority = -20;
    float m_elapsed = 0;
    float m_savedTimeScale = 1;
    float m_slowTimer = 0, m_stopTimer = 0, m_hideTimer = 0;
    float m_valuePerCoin = 0;
    int m_selectedSkill = 0;

    const eng::TmxMap* m_mapInfo = nullptr;  // the map node's data; null when the map failed
    MapMetrics m_metrics;
    WalkGrid m_walk;
    eng::Node* m_map = nullptr;
    OperateMenuNode* m_controls = nullptr;
    eng::RefPtr<eng::Node> m_currentPanel;
    std::vector<MonsterSprite*> m_monsters;
    std::vector<eng::Sprite*> m_coins, m_stones;
    std::vector<TargetSprite*> m_targets;
    PlayerSprite* m_hero = nullptr;
    TargetSprite* m_exit = nullptr;
    eng::Sprite* m_entrance = nullptr;
    eng::Sprite* m_pauseButton = nullptr;
    Report m_report;
    TouchBookkeeping m_touches;
    VirtualFingers m_keys{900};
    unsigned m_keyMask = 0;
    bool m_hideEnding = false;
    eng::RefPtr<eng::Scheduler> m_scheduler;
    eng::RefPtr<eng::ActionManager> m_actionManager;
    eng::RefPtr<eng::Scheduler> m_playClock;
    eng::RefPtr<eng::ActionManager> m_playActions;
    eng::Node* m_timers = nullptr;  // a child whose actions run on the play clock
};
