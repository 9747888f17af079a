#include "screens/ScreenInstall.h"

#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "engine/app/Director.h"
#include "play/PassViewHooks.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GamePausePanel.h"
#include "screens/GameWinPanel.h"
#include "screens/NoviceGuidePanel.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"

void installScreens() {
    screenFactory::setMapCreator(
        [](bool focusLatest) -> eng::Node* { return PassManageView::create(focusLatest); });
    screenFactory::setRetryTipCreator(
        [](int priority) -> eng::Node* { return RetryTipPanel::create(priority); });

    PassViewHooks& hooks = PassViewHooks::get();
    hooks.createPausePanel = [](int priority) -> eng::Node* { return GamePausePanel::create(priority); };
    hooks.closePausePanel = [](eng::Node* panel) {
        if (auto* pause = dynamic_cast<GamePausePanel*>(panel)) pause->onClosed();
    };
    hooks.createWinPanel = [](const Report& report, int priority) -> eng::Node* {
        return GameWinPanel::create(report, priority);
    };
    hooks.createLosePanel = [](int priority) -> eng::Node* { return GameOverAndPanel::create(priority); };
    hooks.createGuidePanel = [](int priority) -> IGuidePanel* { return NoviceGuidePanel::create(priority); };
    // The shell may have put these in already; they mean the same.
    if (!hooks.addUIWidget)
        hooks.addUIWidget = [](eng::Node* node, int z) {
            if (MainScene::s_theScene)
                MainScene::s_theScene->addUIWidget(node, z);
            else if (eng::Scene* running = eng::Director::getInstance()->getRunningScene())
                running->addChild(node, z);
        };
    if (!hooks.modalPanelCount)
        hooks.modalPanelCount = [] {
            return MainScene::s_theScene ? MainScene::s_theScene->m_modalPanelCount : 0;
        };
}
