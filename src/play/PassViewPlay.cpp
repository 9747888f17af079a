// The play loop: the level clock, collisions in their order, the hero's step, pick-ups, the
// exit, death and the win, the result panels, pause and bringing the hero back.
#include "action/AnimatePacker.h"
#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/action/Rotate.h"
#include "engine/action/Scale.h"
#include "engine/action/Visibility.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "play/HeroMover.h"
#include "play/LevelSprites.h"
#include "play/OperateMenuNode.h"
#include "play/PassScore.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/PlayerSprite.h"
#include "play/ShakeAction.h"

using eng::Vec2;

namespace {
// Each frame of play finds at most one collision at the hero's current place, moves him, and then
// handles what was touched. Being caught or entering the exit sets m_ended, which halts update,
// and starts a short animation whose last step hands m_report to the roster; onChallengeEnd then
// puts up the result panel. Pausing freezes both the monsters' clock and the play clock, while
// waiting for a relive freezes only the monsters. The object lists hold plain pointers, so a
// pick-up must leave its list before its node leaves the map.
template <class T>
void eraseFrom(std::vector<T*>& list, eng::Node* n) {
    // Returning right after the erase matters, because erasing invalidates the iterator. A node
    // that is not in the list changes nothing.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == n) {
            list.erase(it);
            return;
        }
    }
}

std::string itemIdOf(int passId) {
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(passId);
    // A level without a model still gets a usable id: 12 gives "pass_12".
    return pass ? pass->getPassItemId() : "pass_" + std::to_string(passId);
}
}  // namespace

void PassView::playEffect(const char* name) const {
    MusicEffectUtil::playEffect(name, false);
}

void PassView::addWidget(eng::Node* node, int z) {
    // Null is accepted so that callers can pass on whatever a panel creator returned.
    if (!node) return;
    PassViewHooks& hooks = PassViewHooks::get();
    if (hooks.addUIWidget) {
        hooks.addUIWidget(node, z);
    } else if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        scene->addChild(node, z);
    }
}

void PassView::update(float dt) {
    if (!m_started || m_ended || m_runState == 1) return;
    if (m_clockRunning) m_elapsed += dt;
    runSkillTimers(dt);
    eng::Node* touched = nullptr;
    // Tested before the step, so a touch caused by this frame's move is handled in the next frame.
    // Only one object is handled per frame: two overlapping coins take two frames.
    int kind = checkCollision(touched);
    moveHero(dt);
    switch (kind) {
        case kMonster:
            onCaught();
            break;
        case kCoin:
            onCoin(touched);
            break;
        case kStone:
            onStone(touched);
            break;
        case kTarget:
            onTarget(touched);
            break;
        case kExit:
            onExitReached();
            break;
        default:
            break;
    }
}

// Treats both nodes as circles as wide as their content. Widths 40 and 30 give a reach of 35, and
// a distance of exactly 35 is no hit. Both positions must be in the same parent's space.
bool PassView::isCollision(eng::Node* a, eng::Node* b) {
    float reach = a->getContentSize().width / 2 + b->getContentSize().width / 2;
    return a->getPosition().distance(b->getPosition()) < reach;
}

int PassView::checkCollision(eng::Node*& touched) {
    touched = nullptr;
    // Monsters come first, so a hero touching a monster and the exit together is caught, not
    // saved. A hidden hero passes through monsters but still collects things and can use the exit.
    if (!m_hero->isHidden()) {
        for (MonsterSprite* m : m_monsters)
            if (isCollision(m_hero, m)) return touched = m, kMonster;
    }
    for (eng::Sprite* c : m_coins)
        if (isCollision(m_hero, c)) return touched = c, kCoin;
    for (eng::Sprite* s : m_stones)
        if (isCollision(m_hero, s)) return touched = s, kStone;
    for (TargetSprite* t : m_targets)
        if (isCollision(m_hero, t)) return touched = t, kTarget;
    if (isCollision(m_hero, m_exit)) return touched = m_exit, kExit;
    return kNothing;
}

bool PassView::isAccessable(const Vec2& point) const {
    return m_walk.isAccessable(m_metrics, point);
}

void PassView::moveHero(float dt) {
    int d = HeroMover::isMoving(m_direction) ? m_direction : 0;
    // The level clock starts with the first step and is not stopped here when the hero stands.
    // update adds time before calling this, so that first frame is not counted.
    if (d != 0) m_clockRunning = true;
    if (d == 0) {
        m_hero->setPosition(
            HeroMover::snapToCellCentre(m_metrics, m_hero->getPosition(), HeroMover::kStandSnap));
        // The tag shows that the standing loop is already running; without the check it would
        // restart from its first picture every frame. A blinking hero is left alone, since he must
        // not be given other actions meanwhile.
        if (!m_hero->getActionByTag(kStandingTag) && !m_hero->isDead() && !m_hero->isBlinking()) {
            m_hero->stopAllActions();
            if (eng::Animate* role = AnimatePacker::getInstance()->getAnimate("role")) {
                eng::Action* stand = eng::RepeatForever::create(role);
                stand->setTag(kStandingTag);
                m_hero->runAction(stand);
            }
        }
    } else if (!m_hero->isBlinking() && !m_hero->isDead()) {
        m_hero->reset();
    }
    if (m_hero->isDead()) return;
    m_hero->setPosition(
        HeroMover::step(m_walk, m_metrics, m_hero->getPosition(), m_hero->getContentSize(), d, dt));
}

void PassView::onCaught() {
    if (m_hero->isDead()) return;
    // A finger still held does not move the hero after a relive until the next touch event works
    // out the direction again.
    m_direction = 0;
    eng::logDebug("game over");
    m_report.isWin = 0;
    // From here update returns at once, so the level clock stops and no second collision can be
    // handled.
    m_ended = true;
    m_hero->setDead(true);
    // The standing loop would fight the dying one for the hero's frames.
    m_hero->stopActionByTag(kStandingTag);
    if (eng::Texture2D* tex = eng::TextureCache::getInstance().addImage("ui/role_yun_1.png"))
        m_hero->setTexture(tex);
    if (eng::Animate* die = AnimatePacker::getInstance()->getAnimate("role_die"))
        m_hero->runAction(eng::RepeatForever::create(die));
    // Runs beside the dying loop, not after it, because a RepeatForever never finishes and nothing
    // could follow it in a sequence.
    m_hero->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { onHeroDead(); })));
    playEffect("hero_die_effect");
}

void PassView::onCoin(eng::Node* coin) {
    // Must come before removeFromParent, which may free the node. The shorter list also feeds the
    // stars and score, which are worked out from the coins left.
    eraseFrom(m_coins, coin);
    ++m_report.coins;
    eng::logDebug("get coin");
    playEffect("hit_coin_effect");
    coin->removeFromParent();
}

void PassView::onStone(eng::Node* stone) {
    eraseFrom(m_stones, stone);
    ++m_report.stones;
    eng::logDebug("get stone");
    playEffect("hit_stone_effect");
    stone->removeFromParent();
}

void PassView::onTarget(eng::Node* target) {
    eraseFrom(m_targets, target);
    playEffect("key_effect");
    target->removeFromParent();
    // The empty list is what lets onExitReached accept the hero; the opening animation and
    // openExit change only the looks.
    if (m_targets.empty()) {
        std::vector<eng::FiniteTimeAction*> open;
        if (eng::Animate* a = AnimatePacker::getInstance()->getAnimate("hole_export")) open.push_back(a);
        open.push_back(eng::CallFunc::create([this] { openExit(); }));
        m_exit->runAction(eng::Sequence::create(open));
        playEffect("export_open_effect");
    } else {
        // Grows to 1.2 times the size and shrinks back by the same factor, 0.6 seconds in all, so
        // repeated pulses do not add up.
        auto* pulse = eng::ScaleBy::create(0.3f, 1.2f);
        m_exit->runAction(eng::Sequence::create(pulse, pulse->reverse()));
    }
}

void PassView::openExit() {
    if (eng::Texture2D* tex = eng::TextureCache::getInstance().addImage("ui/hole_export_opened.png"))
        m_exit->setTexture(tex);
    if (eng::Sprite* light = eng::Sprite::create("ui/hole_light.png")) {
        eng::Size s = m_exit->getContentSize();
        // A child's position is measured in the exit's own space, so half its size is the centre:
        // 80 by 60 gives 40, 30.
        light->setPosition(s.width / 2, s.height / 2);
        m_exit->addChild(light);
        // One full turn every 5 seconds, or 72 degrees a second.
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(5, 360)));
    }
}

void PassView::onExitReached() {
    // With targets left the hero simply walks over the exit, and this is asked again each frame he
    // touches it.
    if (!m_targets.empty()) return;
    m_direction = 0;
    eng::logDebug("you win");
    // Set before the animation, so its length does not count in m_elapsed and no monster can catch
    // the hero on his way in.
    m_ended = true;
    // The win is reported only by the last step. The move and the two scalings take 0.3 + 0.3 +
    // 0.2 = 0.8 seconds, with the shake on top.
    m_hero->runAction(eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{
        eng::MoveTo::create(0.3f, m_exit->getPosition()),
        eng::CallFunc::create([this] { playEffect("hero_over_hole_effect"); }), ShakeAction::create(0.5f, 5),
        eng::CallFunc::create([this] { playEffect("hero_into_hole_effect"); }),
        eng::ScaleTo::create(0.3f, 1.4f), eng::ScaleTo::create(0.2f, 0),
        eng::CallFunc::create([this] { onGameWin(); })}));
    if (m_passId == 1) m_controls->onGuideSuccess();
}

int PassView::calculateStar() const {
    // The count is of coins still on the map, not of those collected.
    return PassScore::calculateStar(static_cast<int>(m_coins.size()), m_valuePerCoin);
}

int PassView::calculteScore() const {
    return PassScore::calculteScore(static_cast<int>(m_coins.size()), m_valuePerCoin, m_elapsed,
                                    cfg::passRow(m_passId).bestTime);
}

void PassView::onHeroDead() {
    if (PassViewHooks::get().onReport)
        PassViewHooks::get().onReport(m_report, m_elapsed, eng::Director::getInstance()->getTotalFrames());
    Singleton<GamePassManager>::getInstance()->dealOnChallengePassEnd(m_report);
}

void PassView::onGameWin() {
    // The report must be complete before the hook and the roster receive it.
    m_report.isWin = 1;
    m_report.experience = cfg::passRow(m_passId).exp;
    m_report.score = calculteScore();
    m_report.stars = calculateStar();
    if (PassViewHooks::get().onReport)
        PassViewHooks::get().onReport(m_report, m_elapsed, eng::Director::getInstance()->getTotalFrames());
    Singleton<GamePassManager>::getInstance()->dealOnChallengePassEnd(m_report);
}

void PassView::onChallengeEnd(bool won) {
    PassViewHooks& hooks = PassViewHooks::get();
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    GameConfig* config = GameConfig::shareConfig();
    std::string item = itemIdOf(m_passId);
    if (won) {
        // The view keeps its own reference to the panel, and a missing creator leaves it null.
        m_currentPanel = hooks.createWinPanel ? hooks.createWinPanel(m_report, -21) : nullptr;
        addWidget(m_currentPanel.get(), 40);
        // Only a win with a further level after it is counted, so winning the last level brings up
        // neither the comment request nor an ad.
        if (roster->getPassModel(roster->getCurrentPassId() + 1)) {
            roster->setWinCount(roster->getWinCount() + 1);
            int wins = roster->getWinCount();
            int comment = config->getIntOnlineParam("comment_frequency", 7);
            int ad = config->getIntOnlineParam("win_ad_frequency", 5);
            // A frequency of 0 switches the request off and also avoids dividing by zero. With the
            // defaults 7 and 5, win 5 asks for an ad and win 7 for a comment; win 35 fits both and
            // asks for the comment, or for the ad once commenting is finished.
            if (wins > 0 && comment > 0 && wins % comment == 0 && !config->getIsCommentFinish()) {
                PlatformUtil::pleaseComment();
            } else if (wins > 0 && ad > 0 && wins % ad == 0) {
                PlatformUtil::requestAd(3);
            }
        }
        playEffect("success_effect");
        Analytics::getInstance()->finishLevel(item);
    } else {
        m_currentPanel = hooks.createLosePanel ? hooks.createLosePanel(-21) : nullptr;
        addWidget(m_currentPanel.get(), 40);
        int retries = roster->getRetryCount();
        int ad = config->getIntOnlineParam("lose_ad_frequency", 5);
        // Zero retries would divide evenly by any frequency, so the first test keeps an ad from
        // following a loss without retries.
        if (retries > 0 && ad > 0 && retries % ad == 0) PlatformUtil::requestAd(3);
        Analytics::getInstance()->failLevel(item);
        Analytics::getInstance()->event("player_dead", item);
    }
}

void PassView::pauseGame() {
    // Once the hero is caught or in the exit the result panel is on its way: a pause panel now
    // would end up under it, and a revival would resume monsters under a pause panel.
    if (m_ended || m_runState == 1) return;
    PassViewHooks& hooks = PassViewHooks::get();
    // Without a creator the level still pauses, just with no panel.
    m_currentPanel = hooks.createPausePanel ? hooks.createPausePanel(-21) : nullptr;
    addWidget(m_currentPanel.get(), 40);
    onPauseGame();
    eng::logDebug("pauseGame success");
}

void PassView::onPauseGame() {
    // A second pause would save the frozen scale and keep the monsters frozen after resume.
    if (m_ended || m_runState == 1) return;
    m_runState = 1;
    // The scale may be other than 1: with the slow skill it is 0.5, becomes 0 for the pause and is
    // 0.5 again after onResumeGame. The play clock needs no saving, as it otherwise runs at 1.
    m_savedTimeScale = m_scheduler->getTimeScale();
    m_scheduler->setTimeScale(0);
    m_playClock->setTimeScale(0);
}

void PassView::resumeGame() {
    PassViewHooks& hooks = PassViewHooks::get();
    if (m_currentPanel && hooks.closePausePanel) hooks.closePausePanel(m_currentPanel.get());
    onResumeGame();
    eng::logDebug("resumeGame success");
}

void PassView::onResumeGame() {
    if (m_runState != 1) return;
    m_scheduler->setTimeScale(m_savedTimeScale);
    m_playClock->setTimeScale(1);
    m_runState = 0;
}

void PassView::keyBackClicked() {
    // Told before any decision, so a recording also holds the presses that do nothing.
    if (PassViewHooks::get().keyBackSeen) PassViewHooks::get().keyBackSeen();
    if (m_runState == 1) {
        eng::logDebug("begin resumeGame");
        resumeGame();
        return;
    }
    if (m_ended) return;
    int modal = PassViewHooks::get().modalPanelCount ? PassViewHooks::get().modalPanelCount() : 0;
    if (modal == 0) {
        eng::logDebug("begin pauseGame");
        pauseGame();
    }
}

void PassView::onSureToRelive() {
    PassViewHooks& hooks = PassViewHooks::get();
    eng::Node* counter =
        hooks.createCounterLayer ? hooks.createCounterLayer(-21, [this] { onRelive(); }) : nullptr;
    if (counter) {
        addWidget(counter, 50);
    } else {
        // No countdown on screen: bring the hero back at once.
        scheduleOnce([this](float) { onRelive(); }, 0, "relive");
    }
    // Holds the monsters still during the countdown. m_ended is still true, so update stays idle
    // and the level cannot be paused.
    m_scheduler->setTimeScale(0);
}

void PassView::onRelive() {
    hidePlayer();
    // The protection outlasts the 2 second blink by 0.2 seconds. Until it ends the hero is hidden,
    // so a monster standing on him does not catch him again at once.
    runTimer(eng::Sequence::create(eng::DelayTime::create(2.2f),
                                   eng::CallFunc::create([this] { appearPlayer(); })));
    m_hero->reset();
    runHeroBlink(2, 6);
    m_hero->setDead(false);
    // Play goes on in the same attempt: the coins, stones and elapsed time gathered so far are
    // kept.
    m_ended = false;
    // With the stop skill active the scale stays at 0, so the relive does not set the monsters
    // free early.
    if (!m_stopActive) m_scheduler->setTimeScale(m_slowActive ? 0.5f : 1.0f);
    std::string item = itemIdOf(m_passId);
    Analytics::getInstance()->startLevel(item);
    Analytics::getInstance()->event("relive", item);
}

void PassView::hidePlayer() {
    if (m_hero->isBlinking()) {
        // Cutting the blink short means its closing onBlinkEnd never runs, so the flag is cleared
        // by hand. The blink lives in m_playActions and needs its own stop besides the hero's
        // actions.
        m_hero->setBlinking(false);
        m_hero->stopAllActions();
        stopHeroBlink();
    }
    m_hero->reset();
    m_hero->setOpacity(PlayerSprite::kHiddenOpacity);
    m_hero->setHidden(true);
}

void PassView::appearPlayer() {
    // If the hide skill is still running when the relive's protection ends, the hero stays hidden.
    if (!m_hideActive) m_hero->appear();
}

void PassView::runTimer(eng::Action* action) {
    // Kept off the hero, whose actions are all stopped when he stands or hides; a waiting
    // appearPlayer would be lost with them.
    m_timers->runAction(action);
}

void PassView::runHeroBlink(float seconds, int times) {
    auto* blink = eng::Sequence::create(eng::CallFunc::create([this] { m_hero->onBlinkBegin(); }),
                                        eng::Blink::create(seconds, times),
                                        eng::CallFunc::create([this] { m_hero->onBlinkEnd(); }));
    // Added to the play clock's manager instead of through the hero, so a pause holds the blink
    // too.
    m_playActions->addAction(blink, m_hero, !m_hero->isRunning());
}

void PassView::stopHeroBlink() {
    m_playActions->removeAllActionsFromTarget(m_hero);
}
