/*
 * Builds the two settings pages at fixed positions inside the size they are given. On the options
 * page a click runs a handler that flips the sound setting through MusicEffectUtil, then reads
 * GameConfig again and swaps the switch's picture to match. GameConfig holds the state, and the
 * page keeps only pointers to its buttons. The about page is static text and has no handlers.
 */
#include "screens/SetPages.h"

#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/label/LabelTTF.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace {

const eng::Color3B kBrown(138, 74, 5);
const eng::Color3B kOrange(237, 112, 0);

eng::Node* centredImage(const char* path) {
    eng::Node* n = screens::image(path);
    // No null check is needed, because screens::image() returns an empty node when the picture is
    // missing.
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return n;
}

}  // namespace

OptionPageNode* OptionPageNode::create(const eng::Size& size, int touchPriority) {
    auto* page = new OptionPageNode();
    if (!page->init(size, touchPriority)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// Both the first drawing in addSwitch() and each later swap take the picture from here, so the two
// cannot differ for the same setting.
const char* OptionPageNode::switchImage(bool on) {
    return getSpritePathByKey(on ? "set_sound_on" : "set_sound_off");
}

bool OptionPageNode::init(const eng::Size& size, int touchPriority) {
    setContentSize(size);
    // Has to be set before the addSwitch() calls, which read it for their buttons.
    m_touchPriority = touchPriority;
    GameConfig* config = GameConfig::shareConfig();
    m_musicButton = addSwitch("music", eng::Vec2(145, 165), config->getIsBackgroundMusicOn());
    // The handler captures this page by raw pointer, so the button must not be clicked after the
    // page is gone. A button that could not be made is skipped and the rest of the page is still
    // built.
    if (m_musicButton) m_musicButton->setHandler([this](ui::Button*) { onMusicBtnClicked(); });
    m_effectButton = addSwitch("effect", eng::Vec2(145, 118), config->getIsEffectOn());
    if (m_effectButton) m_effectButton->setHandler([this](ui::Button*) { onEffectBtnClicked(); });

    eng::Node* line = centredImage("ui/h_line.png");
    line->setPosition(194, 74);
    addChild(line);

    m_feedbackButton = screens::button("ui/button.png", "ui/button_pressed.png", touchPriority);
    if (m_feedbackButton) {
        if (ui::ShadowLabel* caption =
                screens::shadowLabel(getTextByKey("feedback"), 30, eng::Color3B(64, 98, 14),
                                     eng::Color3B(150, 252, 111), 2.0f, 225, 1)) {
            m_feedbackButton->setLabel(caption);
            // Nudges the caption up from the position it has once attached, so this must follow
            // setLabel().
            caption->setPositionY(caption->getPositionY() + 3);
        }
        m_feedbackButton->setPosition(194, 37);
        m_feedbackButton->setHandler([this](ui::Button*) { onFeedBackBtnClicked(); });
        addChild(m_feedbackButton);
    }
    return true;
}

// Places the button 83 points to the right of its label: the music label at x = 145 puts its
// switch at 228. If the label cannot be made the switch still appears; null is returned only when
// the button itself fails.
ui::Button* OptionPageNode::addSwitch(const char* labelKey, const eng::Vec2& labelAt, bool on) {
    if (eng::LabelTTF* label = screens::plainLabel(getTextByKey(labelKey), 20, kBrown)) {
        label->setPosition(labelAt);
        addChild(label);
    }
    ui::Button* button = screens::button(switchImage(on), "", m_touchPriority);
    if (!button) return nullptr;
    button->setPosition(labelAt.x + 83, labelAt.y);
    addChild(button);
    return button;
}

void OptionPageNode::showSetting(ui::Button* button, bool on) {
    // Only the pictures are replaced; the button object stays, and so do its position and its
    // place in the page.
    if (button) button->updateWithNewSprite(centredImage(switchImage(on)), nullptr, nullptr);
}

void OptionPageNode::onMusicBtnClicked() {
    // The music keeps playing at volume 0 while off, so switching back resumes it in place.
    if (GameConfig::shareConfig()->getIsBackgroundMusicOn())
        MusicEffectUtil::turnOffBackgroundMusic();
    else
        MusicEffectUtil::turnOnBackgroudMusic();
    // The setting is read again instead of negating the earlier value, so the picture follows what
    // the configuration now holds.
    showSetting(m_musicButton, GameConfig::shareConfig()->getIsBackgroundMusicOn());
}

void OptionPageNode::onEffectBtnClicked() {
    if (GameConfig::shareConfig()->getIsEffectOn())
        MusicEffectUtil::turnOffEffect();
    else
        MusicEffectUtil::turnOnEffect();
    showSetting(m_effectButton, GameConfig::shareConfig()->getIsEffectOn());
}

void OptionPageNode::onFeedBackBtnClicked() {
    PlatformUtil::feedback();
}

AboutPageNode* AboutPageNode::create(const eng::Size& size) {
    auto* page = new AboutPageNode();
    if (!page->init(size)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool AboutPageNode::init(const eng::Size& size) {
    setContentSize(size);
    eng::Node* title = centredImage(getSpritePathByKey("provider_title"));
    title->setPosition(198, 160);
    addChild(title);
    // The support address is a build setting; without one the page names no address.
    const std::string email = GD_SUPPORT_EMAIL;
    const std::string texts[] = {getTextByKey("developer"), getTextByKey("publisher"),
                                 email.empty() ? std::string() : getTextByKey("email") + email};
    // The heights belong to the rows by index, so a skipped text leaves its row empty and the
    // others do not move up.
    const float ys[] = {100, 70, 40};
    for (int i = 0; i < 3; ++i) {
        if (texts[i].empty()) continue;
        eng::LabelTTF* label = screens::plainLabel(texts[i].c_str(), 20, kOrange);
        if (!label) continue;
        // Anchored at the bottom centre, so the ys are the bottom edges of the labels and each
        // text is centred across the page.
        label->setAnchorPoint(eng::Vec2(0.5f, 0));
        label->setPosition(size.width / 2, ys[i]);
        addChild(label);
    }
    return true;
}
