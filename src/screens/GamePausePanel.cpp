/*
 * Puts four buttons over the dimmed level and moves them in from the window's edges and out again.
 * init places each button where it will rest; the first onEnter notes that spot, shifts the button
 * outside and slides it back. onClosed runs the slides outwards, and the one that ends last
 * removes the panel. Going to the map or replaying skips these slides and removes the panel at
 * once. All methods find the buttons by tag.
 */
#include "screens/GamePausePanel.h"

#include "app/MainScene.h"
#include "config/LocalizedText.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "platform/MusicEffectUtil.h"
#include "play/PassView.h"
#include "screens/PassManageView.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace {

// The order counts: onEnter pairs each tag with the delay at the same index.
const int kTags[] = {GamePausePanel::kResumeTag, GamePausePanel::kHomeTag, GamePausePanel::kReplayTag,
                     GamePausePanel::kSoundTag};

}  // namespace

GamePausePanel* GamePausePanel::create(int touchPriority) {
    auto* panel = new GamePausePanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The pictures show the sound state at the time of the call, so they have to be fetched again
// after each switch.
eng::Node* GamePausePanel::soundImage(bool pressed) const {
    const bool on = MusicEffectUtil::getIsSoundOn();
    if (on) return screens::image(pressed ? "ui/sound_pressed.png" : "ui/sound.png");
    return screens::image(pressed ? "ui/silence_pressed.png" : "ui/silence.png");
}

bool GamePausePanel::init(int touchPriority) {
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    // Alpha 120 of 255 darkens the level by a little under half, so it can still be seen behind
    // the buttons.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width, win.height), 0);
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const std::string title = screens::textWithInts("pass", {roster->getCurrentPassId()});
    if (ui::ShadowLabel* label = screens::shadowLabel(title.c_str(), 40, eng::Color3B::white(),
                                                      eng::Color3B::black(), 2.0f, 200, 1)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(win.width / 2, 0.7f * win.height);
        addChild(label, 1);
    }
    const int buttons = touchPriority - 1;
    ui::Button* resume = screens::button("ui/resume.png", "ui/resume_pressed.png", buttons);
    ui::Button* home = screens::button("ui/home.png", "ui/home_pressed.png", buttons);
    ui::Button* replay = screens::button("ui/replay.png", "ui/replay_pressed.png", buttons);
    ui::Button* sound = ui::Button::create(soundImage(false), soundImage(true), nullptr);
    // The code below uses all four buttons without further checks, so one missing button fails the
    // whole panel and create deletes it.
    if (!resume || !home || !replay || !sound) return false;
    // This button is built from two ready pictures and not through screens::button, so its anchor
    // and touch priority are set here.
    sound->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sound->setTouchPriority(buttons);
    // One row, resume first, each button named under it: a corner button read as part of the top bar.
    const struct {
        ui::Button* button;
        float dx;
        const char* key;
    } row[] = {{resume, -1.5f, "pause_resume"},
               {home, -0.5f, "pause_map"},
               {replay, 0.5f, "pause_replay"},
               {sound, 1.5f, "pause_sound"}};
    for (const auto& r : row) {
        // The offsets are counted in button spacings from the centre. In a window 640 wide the
        // centres fall at 110, 250, 390 and 530.
        r.button->setPosition(win.width / 2 + r.dx * kButtonSpacing, win.height / 2);
        const eng::Size bs = r.button->getContentSize();
        if (ui::ShadowLabel* name = screens::shadowLabel(getTextByKey(r.key), 24, eng::Color3B::white(),
                                                         eng::Color3B::black(), 2.0f, 200, 1)) {
            name->setAnchorPoint(eng::Vec2(0.5f, 1));
            // The name's top edge hangs 8 below the button's lower edge. As a child of the button
            // it slides along with it.
            name->setPosition(bs.width / 2, -8);
            r.button->addChild(name, 1);
        }
    }
    resume->setHandler([this](ui::Button*) { onResumeBtnClicked(); });
    home->setHandler([this](ui::Button*) { onBackBtnClicked(); });
    replay->setHandler([this](ui::Button*) { onReplayBtnClicked(); });
    sound->setHandler([this](ui::Button*) { onSoundBtnClicked(); });
    addChild(resume, 1, kResumeTag);
    addChild(home, 1, kHomeTag);
    addChild(replay, 1, kReplayTag);
    addChild(sound, 1, kSoundTag);
    return true;
}

// Resume waits beyond the left edge, the others beyond the right. Half the button's width is added
// so that none of it shows: in a window 640 wide, a button 100 wide waits at x -50 or 690. A
// missing button counts as having no width.
eng::Vec2 GamePausePanel::outside(int tag) const {
    const eng::Size win = getContentSize();
    eng::Node* b = getChildByTag(tag);
    const float half = b ? b->getContentSize().width / 2 : 0;
    if (tag == kResumeTag) return eng::Vec2(-half, win.height / 2);
    return eng::Vec2(win.width + half, win.height / 2);
}

void GamePausePanel::slide(int tag, const eng::Vec2& to, float delay, bool last) {
    eng::Node* b = getChildByTag(tag);
    if (!b) return;
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::EaseExponentialInOut::create(eng::MoveTo::create(kSlideTime, to)));
    // Only one button may carry this step, since it removes the whole panel; it has to be the one
    // that arrives last.
    if (last) steps.push_back(eng::CallFunc::create([this] { onAllMoveEnd(); }));
    // A slide still running is dropped, so a panel closed during its entry moves each button out
    // from where it is, without two moves pulling at it.
    b->stopAllActions();
    b->runAction(eng::Sequence::create(steps));
}

void GamePausePanel::onEnter() {
    eng::Layer::onEnter();
    m_claim.enter(this, m_touchPriority);
    // The slide in happens once. Entering the stage again finds the flag set and leaves the
    // buttons in place.
    if (m_slidIn) return;
    m_slidIn = true;
    // Resume and home start at once, replay 0.1 s and sound 0.2 s later, so the entry takes 0.7 s
    // in all.
    const float delays[] = {0, 0, 0.1f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        eng::Node* b = getChildByTag(kTags[i]);
        if (!b) continue;
        // The resting spot must be read before the button is moved outside, as it is stored
        // nowhere else.
        const eng::Vec2 home = b->getPosition();
        b->setPosition(outside(kTags[i]));
        slide(kTags[i], home, delays[i], false);
    }
}

void GamePausePanel::onExit() {
    m_claim.leave(this);
    eng::Layer::onExit();
}

// The touch is reported as taken even while the panel is closing, when the resume call does
// nothing.
bool GamePausePanel::onTouchBegan(eng::Touch*) {
    onResumeBtnClicked();
    return true;
}

void GamePausePanel::onResumeBtnClicked() {
    // Further presses during the slide out are ignored.
    if (m_closing) return;
    if (PassView* play = screens::currentPassView())
        play->resumeGame();
    else
        onClosed();  // nothing to resume: do not leave the player stuck under the panel
}

void GamePausePanel::onBackBtnClicked() {
    // The extra reference keeps the panel alive until the method ends, since leaving the parent
    // may drop the last other one while the panel's own handler is still running.
    eng::RefPtr<GamePausePanel> keep(this);
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    GamePass* pass = roster->getPassModel(roster->getCurrentPassId());
    // The id is copied before the level is given up and the scene changes, so both analytics calls
    // report the same one. It is empty when the roster has no current level.
    const std::string item = pass ? pass->getPassItemId() : "";
    if (pass) pass->giveUp();
    Analytics::getInstance()->failLevel(item);
    if (MainScene* scene = screens::mainScene())
        scene->changeScene(MainScene::kSceneMap, PassManageView::create(false));
    removeFromParentAndCleanup(true);
    Analytics::getInstance()->event("pause_back", item);
}

void GamePausePanel::onReplayBtnClicked() {
    // Held for the same reason as in onBackBtnClicked: the panel removes itself inside its own
    // handler.
    eng::RefPtr<GamePausePanel> keep(this);
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    roster->retryPass(roster->getCurrentPassId());
    removeFromParentAndCleanup(true);
}

void GamePausePanel::onSoundBtnClicked() {
    // The switch comes first, because soundImage reads the state it leaves behind.
    Singleton<MusicEffectUtil>::getInstance()->reverseSound();
    if (auto* sound = dynamic_cast<ui::Button*>(getChildByTag(kSoundTag)))
        sound->updateWithNewSprite(soundImage(false), soundImage(true), nullptr);
}

void GamePausePanel::onClosed() {
    if (m_closing) return;
    // Set before the slides start, so that a second call cannot restart them and push the removal
    // back.
    m_closing = true;
    slide(kResumeTag, outside(kResumeTag), 0, false);
    // Home has the longest delay, so it carries the final step: 0.2 s of waiting and 0.5 s of
    // sliding end at 0.7 s, after the other three have left.
    slide(kHomeTag, outside(kHomeTag), 0.2f, true);
    slide(kReplayTag, outside(kReplayTag), 0.1f, false);
    slide(kSoundTag, outside(kSoundTag), 0, false);
}

void GamePausePanel::onAllMoveEnd() {
    removeFromParentAndCleanup(true);
}
