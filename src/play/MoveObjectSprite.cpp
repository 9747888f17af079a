/*
 * Sends a sprite out and back for ever, with a looping animation for each rest and each move. The
 * names are read at init, the two legs when the loop is built on first entry. The steps of one
 * sequence start each animation under its own tag and stop it by that tag before the next begins.
 */
#include "play/MoveObjectSprite.h"

#include "action/AnimatePacker.h"
#include "config/ConfigRows.h"
#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/render/Animate.h"
#include "play/MonsterMotion.h"

namespace {

// rest ms, dx units, dy units, speed px/s; a short row rests and stays.
struct Leg {
    // In seconds, although the row gives milliseconds.
    float rest = 0;
    eng::Vec2 d;
    float time = 0;
};

Leg legOf(const std::vector<int>& v) {
    Leg leg;
    if (v.size() < 4) return leg;
    leg.rest = v[0] / 1000.0f;
    leg.d = eng::Vec2(v[1] * MonsterMotion::kUnit, v[2] * MonsterMotion::kUnit);
    // {500, 2, 0, 32} rests 0.5 s, then moves 64 px in 2 s; a speed of zero or less gives a time
    // of 0 instead of a division by zero.
    leg.time = v[3] > 0 ? leg.d.length() / v[3] : 0;
    return leg;
}

}  // namespace

MoveObjectSprite* MoveObjectSprite::create(int moveAnimationId) {
    return eng::createAutoreleased<MoveObjectSprite>(moveAnimationId);
}

bool MoveObjectSprite::init(int moveAnimationId) {
    m_id = moveAnimationId;
    cfg::MoveLookRow row = cfg::moveLookRow(m_id);
    m_static = row.staticAnimationName;
    m_come = row.comeAnimationName;
    m_desStatic = row.desStaticAnimationName;
    m_back = row.backAnimationName;
    return Sprite::init();
}

void MoveObjectSprite::onEnter() {
    Sprite::onEnter();
    // Entering again (a level shown a second time) keeps the loop that already runs.
    if (m_started) return;
    m_started = true;
    if (eng::ActionInterval* a = initAction()) runAction(a);
}

eng::ActionInterval* MoveObjectSprite::initAction() {
    cfg::MoveLookRow row = cfg::moveLookRow(m_id);
    Leg come = legOf(row.comeDelta), back = legOf(row.backDelta);
    // The callbacks hold a bare this, so the sequence must not outlive the sprite, which runs it
    // itself.
    auto call = [this](void (MoveObjectSprite::*fn)()) {
        return eng::CallFunc::create([this, fn] { (this->*fn)(); });
    };
    // Both moves are relative and the back leg has its own offset, so it must be the exact
    // opposite of the first or the sprite drifts each round.
    return eng::RepeatForever::create(eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{
        call(&MoveObjectSprite::onStayOriginPosition), eng::DelayTime::create(come.rest),
        call(&MoveObjectSprite::onComeBegin), eng::MoveBy::create(come.time, come.d),
        call(&MoveObjectSprite::onComeEnd), call(&MoveObjectSprite::onStayDesPosition),
        eng::DelayTime::create(back.rest), call(&MoveObjectSprite::onBackBegin),
        eng::MoveBy::create(back.time, back.d), call(&MoveObjectSprite::onBackEnd)}));
}

void MoveObjectSprite::runLoop(const std::string& name, int tag) {
    eng::Animate* a = AnimatePacker::getInstance()->getAnimate(name.c_str());
    // Without an animation the phase still takes its time, and the later stop finds nothing under
    // the tag.
    if (!a) return;
    eng::Action* loop = eng::RepeatForever::create(a);
    // The tag lets the animation be stopped alone, while the outer movement loop on the same
    // sprite runs on.
    loop->setTag(tag);
    runAction(loop);
}

void MoveObjectSprite::onStayOriginPosition() {
    runLoop(m_static, kTagStatic);
}

void MoveObjectSprite::onComeBegin() {
    stopActionByTag(kTagStatic);
    runLoop(m_come, kTagCome);
}

void MoveObjectSprite::onComeEnd() {
    stopActionByTag(kTagCome);
}

void MoveObjectSprite::onStayDesPosition() {
    runLoop(m_desStatic, kTagDesStatic);
}

void MoveObjectSprite::onBackBegin() {
    stopActionByTag(kTagDesStatic);
    runLoop(m_back, kTagBack);
}

void MoveObjectSprite::onBackEnd() {
    stopActionByTag(kTagBack);
}
