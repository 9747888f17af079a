#include "screens/FreeCoins.h"

#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/action/Composite.h"
#include "engine/action/Fade.h"
#include "engine/label/LabelTTF.h"
#include "platform/PlatformUtil.h"
#include "screens/ScreenKit.h"
#include "screens/ShopPanel.h"
#include "ui/Button.h"

namespace freeCoins {

namespace {

constexpr int kPanelZ = 40;

void showNote(ui::Button* button, const eng::Color3B& color) {
    eng::Node* content = button->getParent();
    eng::LabelTTF* note = screens::plainLabel(getTextByKey("download_finished"), 30, color);
    if (!content || !note) return;
    note->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    note->setPosition(button->getPosition() + eng::Vec2(0, button->getContentSize().height / 2 + 5 +
                                                               note->getContentSize().height / 2));
    note->setOpacity(0);
    content->addChild(note, 5);
    note->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::DelayTime::create(0.5f),
                                          eng::FadeOut::create(0.5f)));
}

}  // namespace

Outcome press(ui::Button* button, const eng::Color3B& noteColor) {
    GameConfig* config = GameConfig::shareConfig();
    if (!config->getIsInReview() && config->getIsOpenADWall()) {
        MainScene* scene = screens::mainScene();
        ShopPanel* shop = ShopPanel::create(ShopPanel::kOpenPriority, 1);
        if (scene && shop) {
            if (button && button->getParent())
                shop->setOriginPoint(button->getParent()->convertToWorldSpace(button->getPosition()));
            scene->addUIWidget(shop, kPanelZ);
        }
        return Outcome::kOpenedShop;
    }
    if (!systemUtil::isSigned()) {
        PlatformUtil::addSignInCoins(config->getIntOnlineParam("signScore", kDefaultSignCoins));
        return Outcome::kSignedIn;
    }
    if (button) showNote(button, noteColor);
    return Outcome::kAlreadySigned;
}

}  // namespace freeCoins
