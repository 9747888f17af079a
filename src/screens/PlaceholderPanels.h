// Stand-ins for the panels that are not built yet (settings, help, sharing, shop, the follow
// offer): a modal card with the panel's title, "coming soon" and a close button, so every
// button that opens one does something. Back closes the card too.
#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

class ComingSoonPanel : public eng::Node, public eng::TargetedTouchDelegate, public eng::KeypadDelegate {
public:
    static constexpr int kCloseButtonTag = 100;

    bool init(int touchPriority, const char* titleKey);
    // Where the panel appears from; the stand-in simply appears.
    void setOriginPoint(const eng::Vec2& p) { m_origin = p; }
    const eng::Vec2& getOriginPoint() const { return m_origin; }
    int getTouchPriority() const { return m_priority; }
    const char* getTitleKey() const { return m_titleKey; }
    void close();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    void keyBackClicked() override { close(); }

private:
    int m_priority = 0;
    const char* m_titleKey = "";
    eng::Vec2 m_origin;
    bool m_counted = false;
};

class SetPanel : public ComingSoonPanel {
public:
    static SetPanel* create(int touchPriority);
};

class HelpPanel : public ComingSoonPanel {
public:
    static HelpPanel* create(int touchPriority);
};

class SharePanel : public ComingSoonPanel {
public:
    static SharePanel* create(int touchPriority);
};

class ShopPanel : public ComingSoonPanel {
public:
    // page 1 from the coin box, 2 from the stone box.
    static ShopPanel* create(int touchPriority, int page);
    int getPage() const { return m_page; }

private:
    int m_page = 1;
};

class OpenWechatTipPanel : public ComingSoonPanel {
public:
    static OpenWechatTipPanel* create(int touchPriority, bool forRelive);
};
