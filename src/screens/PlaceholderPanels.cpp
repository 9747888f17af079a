/*
 * Shows a dimmed, window-sized card that holds touches until it is closed. The create functions
 * differ in the title key they hand to make, which constructs the panel and runs the shared init.
 * On stage the panel is registered for touches and the back key and adds one to the main scene's
 * modal count; onEnter takes these and onExit gives them back. The close button and the back key
 * both end in close(), which leaves the parent.
 */
#include "screens/PlaceholderPanels.h"

#include "app/MainScene.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "ui/Button.h"

namespace {

// T needs a default constructor and an init with these two arguments. The result is autoreleased,
// so the caller must add it to a parent or retain it; a failed init yields null.
template <class T>
T* make(int touchPriority, const char* titleKey) {
    T* p = new T();
    if (!p->init(touchPriority, titleKey)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

eng::LabelTTF* text(const char* s, float size, eng::Color3B color) {
    eng::LabelTTF* l = eng::LabelTTF::create(s, systemUtil::getFontName(), size);
    if (l) l->setColor(color);
    return l;
}

}  // namespace

bool ComingSoonPanel::init(int touchPriority, const char* titleKey) {
    m_priority = touchPriority;
    // Keeps the pointer, not a copy, so the key must outlive the panel; the create functions pass
    // string literals.
    m_titleKey = titleKey;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), win.width, win.height));

    eng::Sprite* card = eng::Sprite::create("ui/dialog_back.png");
    // Without the card picture create returns null, while a missing close picture merely leaves
    // out the button.
    if (!card) return false;
    card->setPosition(win.width / 2, win.height / 2);
    addChild(card, 1);
    eng::Size cs = card->getContentSize();
    if (eng::LabelTTF* title = text(getTextByKey(titleKey), 32, eng::Color3B(138, 74, 5))) {
        title->setPosition(cs.width / 2, cs.height - 60);
        card->addChild(title);
    }
    if (eng::LabelTTF* soon = text(getTextByKey("game_end_down_tip"), 40, eng::Color3B(237, 112, 0))) {
        soon->setPosition(cs.width / 2, cs.height / 2 - 20);
        card->addChild(soon);
    }
    eng::Sprite* normal = eng::Sprite::create("ui/dialog_close.png");
    if (normal) {
        ui::Button* closeBtn =
            ui::Button::create(normal, eng::Sprite::create("ui/dialog_close_pressed.png"), nullptr);
        closeBtn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        closeBtn->setPosition(cs.width - 30, cs.height - 30);
        // One below the panel's own priority, so the button is asked before the panel's delegate,
        // which accepts and swallows each touch.
        closeBtn->setTouchPriority(touchPriority - 1);
        closeBtn->m_clickSound = 2;
        closeBtn->setHandler([this](ui::Button*) { close(); });
        card->addChild(closeBtn, 1, kCloseButtonTag);
    }
    return true;
}

void ComingSoonPanel::close() {
    if (getParent()) removeFromParent();
}

void ComingSoonPanel::onEnter() {
    eng::Node::onEnter();
    eng::Director* d = eng::Director::getInstance();
    d->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
    d->getKeypadDispatcher()->addDelegate(this);
    if (MainScene::s_theScene) {
        ++MainScene::s_theScene->m_modalPanelCount;
        // Remembers that the count was raised here, so onExit does not lower it for a panel that
        // entered without a main scene.
        m_counted = true;
    }
}

void ComingSoonPanel::onExit() {
    eng::Director* d = eng::Director::getInstance();
    d->getTouchDispatcher()->removeDelegate(static_cast<eng::TargetedTouchDelegate*>(this));
    d->getKeypadDispatcher()->removeDelegate(this);
    if (m_counted && MainScene::s_theScene) --MainScene::s_theScene->m_modalPanelCount;
    m_counted = false;
    eng::Node::onExit();
}

SetPanel* SetPanel::create(int touchPriority) {
    return make<SetPanel>(touchPriority, "set");
}
HelpPanel* HelpPanel::create(int touchPriority) {
    return make<HelpPanel>(touchPriority, "help");
}
SharePanel* SharePanel::create(int touchPriority) {
    return make<SharePanel>(touchPriority, "share");
}

ShopPanel* ShopPanel::create(int touchPriority, int page) {
    ShopPanel* p = make<ShopPanel>(touchPriority, "shop_title");
    if (p) p->m_page = page;
    return p;
}

OpenWechatTipPanel* OpenWechatTipPanel::create(int touchPriority, bool forRelive) {
    (void)forRelive;  // the reward of the real offer is not granted by the stand-in
    return make<OpenWechatTipPanel>(touchPriority, "at_for_coins");
}
