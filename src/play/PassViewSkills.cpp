// Skills in play: slow, stop and hide, their timers and ice, and the use procedure a skill
// button would start.
#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "engine/action/Composite.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/time/Scheduler.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "play/GameRandom.h"
#include "play/LevelSprites.h"
#include "play/OpenSkillDialog.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

namespace {
// Seconds at the end of a hide given to blinking: with a 10 second effect the blink starts once
// the hide timer reaches 7.
const float kHideBlinkTime = 3.0f;
// Names for analytics, indexed by skill type. The one reader checks for types 1 to 3 first and so
// never takes slot 0; a new type needs an entry here and a wider check there.
const char* const kOpenNames[4] = {"", "open_slow", "open_stop", "open_hide"};
}  // namespace

// A player id of 0 counts as having no skill of this type; the type's default id then stands in,
// so prices and effect times can still be looked up.
int PassView::skillIdForType(int type) const {
    int id = Singleton<GamePlayer>::getInstance()->getSkillIdByType(type);
    return id != 0 ? id : GameSkill::getDefaultSkillByType(type);
}

int PassView::skillEffectTime(int type) const {
    return cfg::skillRow(skillIdForType(type)).effectTime;
}

int PassView::openSkillPrice(int type) const {
    return type == GameSkill::kHide ? GameConfig::shareConfig()->getIntOnlineParam("openHideStones", 5) : 0;
}

void PassView::onUseSkill(int skillId) {
    switch (cfg::skillRow(skillId).typeId) {
        case GameSkill::kSlow:
            slowDownMonsters();
            // Counting from zero gives a repeated use a full new duration, not the sum of the old
            // and new ones.
            m_slowTimer = 0;
            m_slowActive = true;
            playEffect("slow_skill_effect");
            break;
        case GameSkill::kStop:
            stopMonsters();
            iceOnMonsters();
            m_stopTimer = 0;
            m_stopActive = true;
            playEffect("stop_skill_effect");
            break;
        case GameSkill::kHide:
            hidePlayer();
            m_hideTimer = 0;
            m_hideActive = true;
            // Must be cleared for a new hide, since runSkillTimers starts the closing blink only
            // while this is false.
            m_hideEnding = false;
            playEffect("hide_skill_effect");
            break;
        default:
            break;
    }
}

// Effects can overlap, so each has its own timer and flag. The dt passed in must not be scaled by
// m_scheduler: during a stop it would be 0, and the stop timer would never reach its end. Slow and
// stop end here, while hide only starts its blink here and is ended by the callback after it.
void PassView::runSkillTimers(float dt) {
    if (m_slowActive) {
        m_slowTimer += dt;
        if (m_slowTimer >= skillEffectTime(GameSkill::kSlow)) recoverGame(GameSkill::kSlow);
    }
    if (m_stopActive) {
        m_stopTimer += dt;
        if (m_stopTimer >= skillEffectTime(GameSkill::kStop)) recoverGame(GameSkill::kStop);
    }
    if (m_hideActive) {
        m_hideTimer += dt;
        // Once per effect: the blinking's own end must not start it again before the hide ends.
        if (!m_hideEnding && m_hideTimer >= skillEffectTime(GameSkill::kHide) - kHideBlinkTime &&
            !m_hero->isBlinking()) {
            m_hideEnding = true;
            m_hero->reset();
            // Flagged now, not when the blink's first step runs next frame: this frame's movement
            // step would otherwise stop the blink to start the standing animation.
            m_hero->onBlinkBegin();
            runHeroBlink(kHideBlinkTime, 9);
            // The delay matches the blink, so both end together. It counts from here, not from the
            // start of the effect: if another blink held this one back until 8 of 10 seconds, the
            // hide lasts to about 11.
            runTimer(eng::Sequence::create(eng::DelayTime::create(kHideBlinkTime),
                                           eng::CallFunc::create([this] { recoverGameByHide(); })));
        }
    }
}

void PassView::slowDownMonsters() {
    m_scheduler->setTimeScale(m_scheduler->getTimeScale() * 0.5f);
}

void PassView::stopMonsters() {
    m_scheduler->setTimeScale(0);
}

void PassView::recoverMonsters() {
    if (!m_stopActive) m_scheduler->setTimeScale(m_slowActive ? 0.5f : 1.0f);
}

void PassView::iceOnMonsters() {
    for (MonsterSprite* m : m_monsters) {
        // Of the remainders 0 to 19, eleven (0 to 10) pick ice_2 and nine pick ice_1.
        const char* image = GameRandom::next() % 20 < 11 ? "ui/ice_2.png" : "ui/ice_1.png";
        eng::Sprite* ice = eng::Sprite::create(image);
        // A missing image costs this monster only its ice; the freeze itself comes from the time
        // scale.
        if (!ice) continue;
        eng::Size s = m->getContentSize();
        ice->setPosition(s.width / 2, s.height / 2);
        m->addChild(ice);
    }
}

// Removes all children, so anything else attached to a monster would go along with the ice.
void PassView::iceOffMonsters() {
    for (MonsterSprite* m : m_monsters) m->removeAllChildren();
}

void PassView::recoverGame(int type) {
    switch (type) {
        case GameSkill::kSlow:
            // Slow may run out during a stop; raising the scale then would set the monsters moving
            // before the stop is over.
            if (!m_stopActive) m_scheduler->setTimeScale(1.0f);
            m_slowActive = false;
            m_slowTimer = 0;
            break;
        case GameSkill::kStop:
            if (!m_slowActive) m_scheduler->setTimeScale(1.0f);
            iceOffMonsters();
            m_stopActive = false;
            m_stopTimer = 0;
            break;
        case GameSkill::kHide:
            m_hero->appear();
            m_hideActive = false;
            m_hideTimer = 0;
            m_hideEnding = false;
            break;
        default:
            break;
    }
}

// A skill with uses left is used at once. With none left, an owned type is restocked and used in
// one step, while a type not yet owned goes through the dialog.
void PassView::onSkillBtnClicked(int type) {
    if (type < GameSkill::kSlow || type > GameSkill::kHide) return;
    eng::Node* button = m_controls->getSkillMenuIcon(type);
    int id = skillIdForType(type);
    // Stored before the dialog opens, because onSureToOpenSkillByStones takes no arguments and
    // reads the skill from here.
    m_selectedSkill = id;
    if (cfg::skillRow(id).typeId != type) {
        eng::logLine("skill %d has no SkillConfig row of kind %d: it is not for sale", id, type);
        return;
    }
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    SkillInfo* info = skills->getSkillInfo(id);
    if (!info || info->useableCount <= 0) {
        if (player->hasSkillType(type)) {
            int stones = player->getStones();
            int price = cfg::skillRow(id).buyCostStones;
            // Has to come before the comparison with the stones, which a negative price would
            // pass.
            if (price < 0) {
                eng::logLine("skill %d has no price in stones: it is not for sale", id);
                return;
            }
            if (stones < price) return;
            // A free skill cannot be divided by; it gets the most uses one purchase gives.
            int n = price > 0 ? std::min(stones / price, 5) : 5;
            // With 17 stones at 4 each, n is 4 and the cost 16; with 100 stones the cap gives 5
            // for 20. The check above keeps n at 1 or more. The callback holds locals by
            // reference, so it must not be kept beyond this function.
            player->buy(n * price, [&] {
                skills->purchaseSkill(id, n);
                skills->useSkill(id);
            });
            return;
        }
        int price = openSkillPrice(type);
        if (player->getStones() < price) return;
        // Each way out of the dialog has to undo this pause: both answers resume the game, and
        // when show returns false the close handler is called directly.
        onPauseGame();
        // The answers keep the view: the dialog may outlive it on the running scene.
        eng::RefPtr<PassView> keep(this);
        if (!openSkillDialog::show(
                id, price, button, [keep] { keep->onSureToOpenSkillByStones(); },
                [keep] { keep->onCloseSkillTipDialog(); }))
            onCloseSkillTipDialog();
        return;
    }
    if (skills->isSkillUseable(id)) {
        skills->useSkill(id);
    } else {
        playEffect("skill_unuseable_effect");
    }
}

void PassView::onSureToOpenSkillByStones() {
    // Resumes before buying, so the early return after a failed purchase cannot leave the game
    // paused.
    onResumeGame();
    int type = cfg::skillRow(m_selectedSkill).typeId;
    int price = openSkillPrice(type);
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    const bool bought = player->buy(price, [&] {
        skills->openSkill(m_selectedSkill);
        skills->useSkill(m_selectedSkill);
    });
    if (!bought) return;
    if (type >= 1 && type <= 3) Analytics::getInstance()->buy(kOpenNames[type], 1, price);
}

void PassView::onCloseSkillTipDialog() {
    onResumeGame();
}
