// The WeChat follow offer of the map and the loss panel: says that WeChat will open and what
// following the account pays. Its only way out is OK, which opens WeChat; every touch is
// claimed while it is open.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "screens/ScreenKit.h"

class ScreenRollTextNode;
namespace ui {
class Button;
}

class OpenWechatTipPanel : public eng::Layer, public eng::TargetedTouchDelegate {
public:
    // Text keys of the two offers.
    static constexpr const char* kReliveTextKey = "wechat_relive_offer";
    static constexpr const char* kNewsTextKey = "wechat_news_offer";

    static OpenWechatTipPanel* create(int touchPriority, bool forRelive);
    bool init(int touchPriority, bool forRelive);

    void onOkBtnClicked();

    bool isForRelive() const { return m_forRelive; }
    ScreenRollTextNode* getTextNode() const { return m_text; }
    ui::Button* getOkButton() const { return m_okButton; }
    int getTouchPriority() const { return m_touchPriority; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }

private:
    int m_touchPriority = 0;
    bool m_forRelive = false;
    ScreenRollTextNode* m_text = nullptr;  // children
    ui::Button* m_okButton = nullptr;
    screens::ModalClaim m_claim;
};
