/*
 * Assembles the shared frame around two pages handed in by a subclass, and keeps the visible page,
 * the tab pictures and the selected index in step through selectPage(). initFrame() has to succeed
 * before the panel is used, since selectPage() relies on both pages. On stage, onEnter() claims
 * touches, may register for Back and sets the modal mark. onClosed() drops the mark as soon as
 * closing starts, and onExit() releases the rest.
 */
#include "screens/TwoPagePanel.h"

#include "config/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "screens/PanelParts.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"

namespace {
const eng::Color3B kBrown(138, 74, 5);
const char* const kTabOn = "ui/wood_on.png";
const char* const kTabOff = "ui/wood_off.png";
}  // namespace

bool TwoPagePanel::initFrame(int touchPriority, const char* titleKey, const char* firstTabKey,
                             const char* secondTabKey, eng::Node* firstPage, eng::Node* secondPage) {
    // Both pages are required because selectPage() uses them without a null check. The refusal
    // comes before anything is added to the panel.
    if (!firstPage || !secondPage) return false;
    m_touchPriority = touchPriority;
    const eng::Size win = screens::winSize();
    setContentSize(win);
    panelParts::addDimMask(this);

    eng::Node* content = screens::image("ui/set_help_bg.png");
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size cs = content->getContentSize();
    // The origin is half a card above the window's top edge, so the card is just out of sight
    // there; the position set next is where it rests. For a window 480 high and a card 400 high
    // that is 680 and 336.
    setOriginPoint(eng::Vec2(win.width / 2, win.height + cs.height / 2));
    content->setPosition(win.width / 2, 0.7f * win.height);
    addChild(content, 1);
    setContent(content);
    setAppearStyle(kStyleDropDown);

    m_closeButton = screens::button("ui/dialog_close.png", "ui/dialog_close_pressed.png", touchPriority - 1);
    if (m_closeButton) {
        m_closeButton->setPosition(476, 350);
        m_closeButton->m_clickSound = 2;
        m_closeButton->setHandler([this](ui::Button*) { onClosed(); });
        content->addChild(m_closeButton, 2);
    }
    if (eng::LabelTTF* title = screens::plainLabel(getTextByKey(titleKey), 32, kBrown)) {
        title->setPosition(254, 360);
        content->addChild(title, 1);
    }

    eng::Node* area = eng::Node::create();
    area->setContentSize(pageSize());
    area->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    area->setPosition(cs.width / 2, 148);
    content->addChild(area, 1);
    m_pages[0] = firstPage;
    m_pages[1] = secondPage;
    area->addChild(firstPage);
    area->addChild(secondPage);

    // The area is centred at 148 and is 224 high, so its top is at 260. The tabs stand on that
    // line, 64 to each side of the card's middle.
    const float pageTop = area->getPositionY() + kPageHeight / 2;
    m_tabs[0] = makeTab(firstTabKey, cs.width / 2 - 64, pageTop, 0);
    m_tabs[1] = makeTab(secondTabKey, cs.width / 2 + 64, pageTop, 1);
    for (ui::Button* tab : m_tabs)
        if (tab) content->addChild(tab, 2);
    selectPage(0);
    return true;
}

ui::Button* TwoPagePanel::makeTab(const char* key, float x, float pageTop, int index) {
    ui::Button* tab = screens::button(kTabOff, "", m_touchPriority - 1);
    if (!tab) return nullptr;
    tab->setPosition(x, pageTop + tab->getContentSize().height / 2);
    tab->m_clickSound = 2;
    if (eng::LabelTTF* label = screens::plainLabel(getTextByKey(key), 20, kBrown)) {
        tab->setLabel(label);
        label->setPositionY(label->getPositionY() - 3);
    }
    // The virtual handlers are looked up at the time of the click, so a subclass that overrides
    // them gets the call.
    tab->setHandler([this, index](ui::Button*) {
        if (index == 0)
            onFirstTab();
        else
            onSecondTab();
    });
    return tab;
}

void TwoPagePanel::selectPage(int index) {
    // Any index other than 1 counts as 0. This keeps m_selected within the two slots, which
    // firstFocus() needs when it computes 1 - m_selected.
    m_selected = index == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        m_pages[i]->setVisible(i == m_selected);
        if (m_tabs[i])
            m_tabs[i]->updateWithNewSprite(screens::image(i == m_selected ? kTabOn : kTabOff), nullptr,
                                           nullptr);
    }
}

eng::Node* TwoPagePanel::firstFocus() const {
    return m_tabs[1 - m_selected];
}

void TwoPagePanel::onEnter() {
    IActionNode::onEnter();
    // The m_backTaken flag prevents a second registration and tells onExit() whether there is one
    // to undo, even if setTakesBack() is called in between.
    if (m_touches.claim(this, m_touchPriority) && m_takesBack && !m_backTaken) {
        eng::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
        m_backTaken = true;
    }
    // A panel already closed by this point must not be counted, because onClosed() has had its
    // turn at taking the mark away.
    if (!isClosed()) m_modal.enter();
}

void TwoPagePanel::onClosed() {
    IActionNode::onClosed();
    m_modal.leave();
}

void TwoPagePanel::onExit() {
    m_touches.release(this);
    if (m_backTaken) eng::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    m_backTaken = false;
    m_modal.leave();
    IActionNode::onExit();
}
