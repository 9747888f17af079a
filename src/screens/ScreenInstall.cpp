/*
 * Registers creators as lambdas that call each screen's own create and return it as a plain node,
 * or as IGuidePanel for the tutorial. The callers thus need no concrete screen type, and they
 * supply the touch priority of each panel.
 */
#include "screens/ScreenInstall.h"

#include "app/ScreenFactory.h"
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
    // The hook receives a plain node, so the cast finds the pause panel again; null or another
    // kind of node is ignored.
    hooks.closePausePanel = [](eng::Node* panel) {
        if (auto* pause = dynamic_cast<GamePausePanel*>(panel)) pause->onClosed();
    };
    hooks.createWinPanel = [](const Report& report, int priority) -> eng::Node* {
        return GameWinPanel::create(report, priority);
    };
    hooks.createLosePanel = [](int priority) -> eng::Node* { return GameOverAndPanel::create(priority); };
    hooks.createGuidePanel = [](int priority) -> IGuidePanel* { return NoviceGuidePanel::create(priority); };
}
