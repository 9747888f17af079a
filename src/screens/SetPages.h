// The two pages of the settings panel: the options (music and effect switches, feedback) and
// the provider information.
#pragma once

#include "engine/scene/Node.h"

namespace ui {
class Button;
}

class OptionPageNode : public eng::Node {
public:
    static OptionPageNode* create(const eng::Size& size, int touchPriority);
    bool init(const eng::Size& size, int touchPriority);

    // Each switch takes effect on the sound at once and is stored.
    void onMusicBtnClicked();
    void onEffectBtnClicked();
    void onFeedBackBtnClicked();

    ui::Button* getMusicButton() const { return m_musicButton; }
    ui::Button* getEffectButton() const { return m_effectButton; }
    ui::Button* getFeedbackButton() const { return m_feedbackButton; }
    // The picture each switch shows for a setting.
    static const char* switchImage(bool on);

private:
    ui::Button* addSwitch(const char* labelKey, const eng::Vec2& labelAt, bool on);
    static void showSetting(ui::Button* button, bool on);

    int m_touchPriority = 0;
    ui::Button* m_musicButton = nullptr;  // children of the page
    ui::Button* m_effectButton = nullptr;
    ui::Button* m_feedbackButton = nullptr;
};

class AboutPageNode : public eng::Node {
public:
    static AboutPageNode* create(const eng::Size& size);
    bool init(const eng::Size& size);
};
