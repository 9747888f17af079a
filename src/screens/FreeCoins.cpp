/*
 * Decides what one press of the free-coins button does and reports it as an Outcome. The shop is
 * tried first, and its branch returns before the sign-in state is looked at, so opening the shop
 * never uses up the daily reward.
 */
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

}  // namespace

Outcome press(ui::Button* button, const eng::Color3B& noteColor) {
    GameConfig* config = GameConfig::shareConfig();
    if (!config->getIsInReview() && config->getIsOpenADWall()) {
        MainScene* scene = screens::mainScene();
        ShopPanel* shop = ShopPanel::create(ShopPanel::kOpenPriority, 1);
        if (scene && shop) {
            // The button's position is in its parent's coordinates, so the parent converts it to
            // world space for the shop's origin.
            if (button && button->getParent())
                shop->setOriginPoint(button->getParent()->convertToWorldSpace(button->getPosition()));
            scene->addUIWidget(shop, kPanelZ);
        }
        return Outcome::kOpenedShop;
    }
    if (!systemUtil::isSigned()) {
        // The amount comes from the online parameter, with 100 passed as the default.
        PlatformUtil::addSignInCoins(config->getIntOnlineParam("signScore", kDefaultSignCoins));
        return Outcome::kSignedIn;
    }
    // A notice, not a label beside the button: it wraps inside the window whatever the language.
    if (button) screens::notice(getTextByKey("download_finished"), noteColor);
    return Outcome::kAlreadySigned;
}

}  // namespace freeCoins
