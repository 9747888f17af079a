/*
 * Builds the shop's card with its title, close button, single tab and a page of free-coin buttons,
 * then acts on a clicked source according to the name its icon carries. init() lays everything out
 * and finishes with selectCoinPanel(), which gives the tab its selected look. On stage, onEnter()
 * and onExit() pair the touch claim with the modal mark, and they compare the main scene's count
 * of modal panels with zero to decide whether the level underneath is paused or resumed.
 */
#include "screens/ShopPanel.h"

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/action/Composite.h"
#include "engine/action/Fade.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "platform/Analytics.h"
#include "platform/PlatformUtil.h"
#include "play/PassView.h"
#include "screens/ExchangePageNode.h"
#include "screens/FreeCoinIconView.h"
#include "screens/PanelParts.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace {

const eng::Size kPageSize(424, 450);
// Where the picture of the panel draws its title ribbon and the page card (from its bottom).
constexpr float kRibbonCentreX = 244;
constexpr float kRibbonDown = 72;  // the ribbon's middle, down from the top
constexpr float kCardBottom = 28;
const eng::Color3B kLight(221, 240, 255);
const eng::Color3B kBlue(4, 70, 171);
constexpr int kDefaultSignCoins = 100;

// Gives null when there is no main scene, when the current scene is not the play scene, or when
// its view is not a PassView. Callers can therefore pause or resume without checking where the
// shop was opened.
PassView* playedLevel() {
    MainScene* scene = MainScene::s_theScene;
    if (!scene || scene->m_currentSceneId != MainScene::kScenePlay) return nullptr;
    return dynamic_cast<PassView*>(scene->m_currentView);
}

}  // namespace

ShopPanel* ShopPanel::create(int touchPriority, int page) {
    auto* panel = new ShopPanel();
    if (!panel->init(touchPriority, page)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ShopPanel::init(int touchPriority, int page) {
    m_touchPriority = touchPriority;
    // The page number is stored for getPage(); init() shows the exchange page whatever its value.
    m_page = page;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    panelParts::addDimMask(this);

    eng::Node* back = screens::image("ui/shop_back.png");
    const eng::Size cs = back->getContentSize();
    const float w = cs.width, h = cs.height;
    // A plain node of the picture's size holds the picture and all the controls, so the positions
    // below are measured from the picture's bottom left corner and the whole card can be handed to
    // setContent() as one node.
    eng::Node* content = eng::Node::create();
    content->setContentSize(cs);
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(win.width / 2, win.height / 2);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(w / 2, h / 2);
    content->addChild(back);
    addChild(content, 1);
    setContent(content);
    setAppearStyle(kStylePopOut);
    // The window's centre is the starting value. An opener can replace it before the panel goes on
    // stage, as UILayer::openShop() does with the centre of the clicked box.
    setOriginPoint(eng::Vec2(win.width / 2, win.height / 2));

    const int buttons = touchPriority - 1;
    if (ui::ShadowLabel* title = screens::shadowLabel(getTextByKey("shop_title"), 28, eng::Color3B::white(),
                                                      eng::Color3B::black(), 2.0f, 200, 1)) {
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(kRibbonCentreX, h - kRibbonDown);
        content->addChild(title, 1);
    }
    m_closeButton = screens::button("ui/dialog_close.png", "ui/dialog_close_pressed.png", buttons);
    if (m_closeButton) {
        m_closeButton->setPosition(w - 70, h - 70);
        m_closeButton->m_rePressInterval = 2.0f;
        m_closeButton->setHandler([this](ui::Button*) { onCloseBtnClicked(); });
        content->addChild(m_closeButton, 2);
    }
    m_tab = screens::button("ui/shop_btn_off.png", "", buttons);
    if (m_tab) {
        // The only tab heads the page card, its open bottom over the card's top rim.
        const eng::Size ts = m_tab->getContentSize();
        // The page card's top is at 28 + 450 = 478. Adding half the tab's height puts the tab's
        // bottom edge there, and the last 3 lower it to 475 so that it overlaps the rim.
        m_tab->setPosition(w / 2, kCardBottom + kPageSize.height + ts.height / 2 - 3);
        m_tab->m_clickSound = 2;
        m_tabLabel = screens::shadowLabel(getTextByKey("free_exchange"), 24, kBlue, kLight, 2.0f, 255, 1);
        if (m_tabLabel) {
            m_tab->setLabel(m_tabLabel);
            m_tabLabel->setPositionY(m_tabLabel->getPositionY() - 2);
        }
        m_tab->setHandler([this](ui::Button*) { onCoinBtnClicked(); });
        content->addChild(m_tab, 2);
    }
    addSources(content);
    // Comes last because it changes the tab and the exchange page, both of which must exist by now
    // to be updated.
    selectCoinPanel();
    return true;
}

void ShopPanel::addSources(eng::Node* content) {
    std::vector<std::string> sources = GameConfig::shareConfig()->getJifenWalls();
    if (sources.size() > ExchangePageNode::kMaxSlots) {
        eng::logLine("shop: %d free-coin sources, the first %d are shown", static_cast<int>(sources.size()),
                     ExchangePageNode::kMaxSlots);
        // The list is cut before the page is created, so the slot count given to the page matches
        // the number of sources the loop below goes through. The first entries in the configured
        // order are kept.
        sources.resize(ExchangePageNode::kMaxSlots);
    }
    m_exchangePage =
        ExchangePageNode::create(kPageSize, m_touchPriority - 1, static_cast<int>(sources.size()));
    // Without a page there is nowhere to put the source buttons. The shop still opens with its tab
    // and close button, since selectCoinPanel() checks for a null page.
    if (!m_exchangePage) return;
    m_exchangePage->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_exchangePage->setPosition(content->getContentSize().width / 2, kCardBottom + kPageSize.height / 2);
    content->addChild(m_exchangePage, 1);
    int wall = 0;
    for (const std::string& name : sources) {
        const bool named = name == "LingQu" || name == "SuoQu";
        // The two named sources get -1 and do not use up a number; the others are counted from 0
        // in list order. A list of A, LingQu, B gives 0, -1, 1. That number is what openJFQ()
        // later receives, so the order of the list matters.
        const int index = named ? -1 : wall++;
        // Two separate icons are made because the button takes one node for each state. The click
        // handler reads the name and index back from the normal one.
        FreeCoinIconView* normal = FreeCoinIconView::create(name.c_str(), index, FreeCoinIconView::kNormal);
        FreeCoinIconView* pressed = FreeCoinIconView::create(name.c_str(), index, FreeCoinIconView::kPressed);
        ui::Button* b = ui::Button::create(normal, pressed, nullptr);
        if (!b) continue;
        b->setTouchPriority(m_touchPriority - 1);
        b->setHandler([this](ui::Button* pressedButton) { onExchangePageClicked(pressedButton); });
        m_exchangePage->addNode(b);
    }
}

// Marks the tab as selected: lit picture, swapped label colours, and a place in front of its
// siblings in the content. The tab is disabled last, so it takes no clicks while its page is
// showing.
void ShopPanel::selectCoinPanel() {
    if (m_exchangePage) m_exchangePage->setVisible(true);
    if (!m_tab) return;
    m_tab->updateWithNewSprite(screens::image("ui/shop_btn_on.png"), nullptr, nullptr);
    if (m_tabLabel) m_tabLabel->setColor(kLight, kBlue);
    if (m_tab->getParent()) m_tab->getParent()->reorderChild(m_tab, 3);
    m_tab->setEnable(false);
}

void ShopPanel::onCoinBtnClicked() {
    selectCoinPanel();
}

void ShopPanel::onCloseBtnClicked() {
    onClosed();
}

void ShopPanel::onExchangePageClicked(ui::Button* button) {
    // The source is recovered from the button's normal node, so no separate table of buttons and
    // sources has to be kept. A null button, or one whose normal node is not a FreeCoinIconView,
    // is ignored.
    auto* icon = button ? dynamic_cast<FreeCoinIconView*>(button->getNormalNode()) : nullptr;
    if (!icon) return;
    const std::string& name = icon->getSourceName();
    if (name == "SuoQu") {
        PlatformUtil::getCoinByFriend();
        Analytics::getInstance()->event("weixin_suoqu");
    } else if (name == "LingQu") {
        // The check comes before any coins are added: once signed in, a click shows a notice and
        // leaves the balance alone.
        if (systemUtil::isSigned()) {
            showAlreadySigned(button);
            return;
        }
        PlatformUtil::addSignInCoins(
            GameConfig::shareConfig()->getIntOnlineParam("signScore", kDefaultSignCoins));
    } else {
        // Any name other than the two above ends here, with the index that addSources() counted
        // out for it.
        PlatformUtil::openJFQ(icon->getIndex());
    }
}

void ShopPanel::showAlreadySigned(eng::Node*) {
    screens::notice(getTextByKey("download_finished"), eng::Color3B::white());
}

void ShopPanel::onEnter() {
    IActionNode::onEnter();
    m_touches.claim(this, m_touchPriority);
    MainScene* scene = MainScene::s_theScene;
    // The count is read before m_modal.enter() adds this panel to it. Read afterwards it would not
    // be 0, and the level would never be paused from here. If another panel is already open, the
    // level is left as it is.
    if (scene && scene->m_modalPanelCount == 0)
        if (PassView* level = playedLevel()) {
            level->onPauseGame();
            m_pausedPlay = true;
        }
    m_modal.enter();
}

void ShopPanel::onExit() {
    m_touches.release(this);
    // The panel has to leave the count before the test below; otherwise it would count itself and
    // the level would stay paused.
    m_modal.leave();
    MainScene* scene = MainScene::s_theScene;
    // The last panel to close during a level resumes it, whoever paused it.
    if (scene && scene->m_modalPanelCount == 0)
        if (PassView* level = playedLevel()) level->onResumeGame();
    m_pausedPlay = false;
    IActionNode::onExit();
}
