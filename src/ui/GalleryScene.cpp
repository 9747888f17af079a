/*
 * Builds a demonstration scene out of an XML layout and keeps it moving. Init loads the layout,
 * looks up its widgets by numeric id and wires their callbacks, then creates further widgets in
 * code and hangs them under captions found by id. Callbacks report through one status label or
 * link widgets together, such as the pager driving the row of dots. While the scene is entered, a
 * frame counter in update triggers lightning and card turns. The coin animations run on two
 * separate runners, which have to be emptied when the scene leaves.
 */
#include "ui/GalleryScene.h"

#include <string>

#include "action/ActionIntervalRepository.h"
#include "action/ActionRunner.h"
#include "action/AnimatePacker.h"
#include "action/AnimationRunner.h"
#include "action/CompositeActions.h"
#include "action/IntervalAnimation.h"
#include "action/IntervalAnimationAction.h"
#include "config/SystemUtil.h"
#include "effects/LightningNode.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "ui/BorderNode.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ProgressBar.h"
#include "ui/ReverseNode.h"
#include "ui/ScaleView.h"
#include "ui/SelectSwitchNode.h"
#include "ui/TabView.h"

using eng::Size;
using eng::Vec2;

namespace {
const char* kLayoutFile = "res/layout/gallery.xml";
constexpr int kPages = 4;
// Shared by placeInSlot and slotPoint, so widgets in the layout and nodes on the scene start at
// the same distance below a caption.
constexpr float kCaptionGap = 6;

// Null when the label cannot be created, so callers test the result before placing it.
eng::LabelTTF* text(const std::string& s, float size, eng::Color3B colour = eng::Color3B::white()) {
    eng::LabelTTF* l = eng::LabelTTF::create(s, systemUtil::getFontName(), size);
    if (l) l->setColor(colour);
    return l;
}

// A list item: a bordered box with its number.
eng::Node* listItem(int i) {
    eng::Node* item = eng::Node::create();
    item->setContentSize(Size(135, 56));
    if (BorderNode* box = BorderNode::borderWithImage(131, 50, "ui/border_none.png")) {
        box->setPosition(2, 3);
        item->addChild(box);
    }
    if (eng::LabelTTF* l = text("Item " + std::to_string(i + 1), 22, eng::Color3B(60, 40, 20))) {
        l->setPosition(67, 28);
        item->addChild(l, 1);
    }
    // The tag is the zero-based index, read back by the click handler: tag 4 is reported as "Item
    // 5".
    item->setTag(i);
    return item;
}

// The index must stay within 0 to kPages - 1, as it picks the icon directly. A larger kPages needs
// another path in the table, since missing entries would be null pointers, and the "of 4" in the
// caption is plain text to change with it.
PageViewNode* page(int i) {
    static const char* kIcons[kPages] = {"ui/opened_pass.png", "ui/golden_big_star.png", "ui/home.png",
                                         "ui/closed_pass.png"};
    PageViewNode* p = PageViewNode::create();
    p->setContentSize(Size(600, 130));
    if (BorderNode* box = BorderNode::borderWithImage(590, 120, "ui/border_none.png")) {
        box->setPosition(5, 5);
        p->addChild(box);
    }
    if (eng::Sprite* icon = eng::Sprite::create(kIcons[i])) {
        // Brings any icon to a height of 100 whatever the size of its art: one 200 high gets scale
        // 0.5, and so fits the 120 high box.
        icon->setScale(100 / icon->getContentSize().height);
        icon->setPosition(120, 65);
        p->addChild(icon, 1);
    }
    if (eng::LabelTTF* l =
            text("Page " + std::to_string(i + 1) + " of 4: swipe", 28, eng::Color3B(60, 40, 20))) {
        l->setPosition(360, 65);
        p->addChild(l, 1);
    }
    p->setTag(i);
    return p;
}
}  // namespace

eng::Scene* createGalleryScene() {
    return GalleryScene::create();
}

GalleryScene* GalleryScene::create() {
    return eng::createAutoreleased<GalleryScene>();
}

// The runners are null when init stopped early for want of a layout, hence the checks.
GalleryScene::~GalleryScene() {
    if (m_actions) m_actions->clear();
    if (m_animations) m_animations->clear();
}

// The widget joins the caption's own parent, so the caption's position can be used without
// conversion. A caption at y 300 and 24 high gives 300 - 24 - 6 = 270. With a missing caption or
// widget nothing is added and null is returned.
eng::Node* GalleryScene::placeInSlot(ui::Layout* layout, int captionId, eng::Node* widget) {
    eng::Node* caption = layout ? layout->getChildById(captionId) : nullptr;
    if (!caption || !widget) return nullptr;
    widget->setPosition(caption->getPositionX(),
                        caption->getPositionY() - caption->getContentSize().height - kCaptionGap);
    caption->getParent()->addChild(widget);
    return widget;
}

// Finds the same point as placeInSlot, plus an offset, but in the scene's coordinates, for nodes
// added to the scene instead of the layout. It goes through world space, so the layout must
// already be in its final place. An unknown caption yields the bare offset.
Vec2 GalleryScene::slotPoint(int captionId, Vec2 offset) const {
    eng::Node* caption = m_layout->getChildById(captionId);
    if (!caption) return offset;
    Vec2 top = caption->getPosition() - Vec2(0, caption->getContentSize().height + kCaptionGap);
    return convertToNodeSpace(caption->getParent()->convertToWorldSpace(top + offset));
}

bool GalleryScene::init() {
    eng::Scene::init();
    const Size win = eng::Director::getInstance()->getWinSize();
    m_layout = ui::Layout::create(kLayoutFile);
    if (!m_layout) {
        // Logged by the layout; a plain notice keeps the scene useful.
        if (eng::LabelTTF* l =
                text(std::string("The gallery layout ") + kLayoutFile + " could not be read", 24)) {
            l->setPosition(win.width / 2, win.height / 2);
            addChild(l);
        }
        // Still a success, so the scene can be shown with only the notice. The layout, runners and
        // widgets stay null, which is why the later methods test them.
        return true;
    }
    // The layout keeps its size at the top, centred; its grey fills the rest of the window.
    if (BorderNode* back = BorderNode::borderWithImage(win, "ui/gray_back.png")) addChild(back, -1);
    // Must come before buildSlots, whose slotPoint calls depend on where the layout stands. A
    // layout 800 wide in a window of 960 starts at x 80.
    m_layout->setPosition((win.width - m_layout->getContentSize().width) / 2,
                          win.height - m_layout->getContentSize().height);
    addChild(m_layout);
    // The ids here and below are a contract with the layout file. A missing id or a widget of
    // another type makes the cast null, and that part is skipped; without the label, setStatus
    // does nothing.
    m_status = dynamic_cast<eng::LabelTTF*>(m_layout->getChildById(7));
    m_actions = ActionRunner::create();
    m_animations = AnimationRunner::create();

    if (auto* b = dynamic_cast<ui::Button*>(m_layout->getChildById(2)))
        b->setHandler([this](ui::Button*) {
            flash();
            if (m_card) m_card->reverseCard(0.4f);
        });
    if (auto* c = dynamic_cast<ui::Checkbox*>(m_layout->getChildById(3)))
        c->setOnCheckedChangeListener([this](bool on) { setStatus(on ? "Sound on" : "Sound off"); });
    if (auto* p = dynamic_cast<ui::ProgressBar*>(m_layout->getChildById(6))) p->setValue(64);
    buildLists();
    buildSlots();
    return true;
}

void GalleryScene::setStatus(const std::string& s) {
    if (m_status) m_status->setString(s);
}

void GalleryScene::buildLists() {
    if (auto* list = dynamic_cast<ListView*>(m_layout->getChildById(10))) {
        for (int i = 0; i < 14; ++i) list->addItem(listItem(i));
        list->setOnItemClickedHandler([this](eng::Node* item, Vec2) {
            setStatus("Item " + std::to_string(item->getTag() + 1) + " tapped");
        });
    }
    if (auto* pager = dynamic_cast<PageView*>(m_layout->getChildById(12))) {
        for (int i = 0; i < kPages; ++i) pager->addPage(page(i));
        pager->m_clickHandler = [this](PageViewNode* p, Vec2) {
            setStatus("Page " + std::to_string(p->getTag() + 1) + " tapped");
        };
        pager->m_pageSelectedHandler = [this](PageViewNode*, int i) {
            // The dots are created later, in buildSlots, so a page selected before then has
            // nothing to update.
            if (m_dots) m_dots->onSelect(i);
        };
        pager->m_pastLastHandler = [this] { setStatus("That was the last page"); };
        pager->setPage(0);
    }
}

void GalleryScene::buildSlots() {
    m_bar = Bar::create("ui/shop_btn_on.png", 100, 100, 0, "ui/shop_btn_off.png");
    if (m_bar) {
        m_bar->setAnchorPoint(Vec2(0, 1));
        m_bar->setScale(0.9f);
        // Only raises a flag; update starts the bar again, which keeps the restart out of the
        // bar's own callback.
        m_bar->m_finishedHandler = [this] { m_restartBar = true; };
        placeInSlot(m_layout, 20, m_bar);
        m_bar->startAction(3);
    }
    eng::Sprite* front = eng::Sprite::create("ui/golden_big_star.png");
    eng::Sprite* back = eng::Sprite::create("ui/big_star_none.png");
    if (front && back) {
        front->setAnchorPoint(Vec2(0, 0));
        back->setAnchorPoint(Vec2(0, 0));
        m_card = ReverseNode::create(front, back);
        m_card->setAnchorPoint(Vec2(0.5f, 1));
        m_card->setScale(0.85f);
        placeInSlot(m_layout, 21, m_card);
        // The card hangs from the middle of its top edge, so half of it would lie left of the
        // slot's point; the shift moves it back to the right. It has to follow placeInSlot, which
        // sets the position afresh.
        m_card->setPositionX(m_card->getPositionX() + 95);
    }
    // One dot per page, so the index from the pager's selection handler fits onSelect directly.
    m_dots = SelectSwitchNode::create(kPages, "ui/passview_star.png", "ui/passview_star_none.png", 8);
    if (m_dots) {
        m_dots->setAnchorPoint(Vec2(0, 1));
        placeInSlot(m_layout, 22, m_dots);
    }
    if (ui::TabView* tabs = ui::TabView::create(Size(280, 150), ui::TabView::kTop, "ui/gray_back.png",
                                                "ui/shop_btn_off.png", "ui/shop_btn_on.png")) {
        static const char* kTabs[] = {"Coins", "Stones", "Stars"};
        static const char* kIcons[] = {"ui/coins.png", "ui/stones.png", "ui/passview_star.png"};
        for (int i = 0; i < 3; ++i) {
            eng::Node* content = eng::Node::create();
            content->setContentSize(Size(260, 100));
            if (eng::Sprite* icon = eng::Sprite::create(kIcons[i])) {
                icon->setScale(1.6f);
                icon->setPosition(50, 50);
                content->addChild(icon);
            }
            if (eng::LabelTTF* l = text(kTabs[i], 30, eng::Color3B(255, 228, 85))) {
                l->setPosition(170, 50);
                content->addChild(l);
            }
            tabs->addTab(std::to_string(i + 1).c_str(), content, eng::Color3B(255, 228, 0));
        }
        tabs->setAnchorPoint(Vec2(0, 1));
        placeInSlot(m_layout, 23, tabs);
    }
    if (eng::Sprite* map = eng::Sprite::create("ui/map_2.jpg")) {
        if (ScaleView* view = ScaleView::create(Size(280, 150), map, 0)) {
            view->setAnchorPoint(Vec2(0, 1));
            placeInSlot(m_layout, 24, view);
            view->setItemPosition(Vec2(200, 500));
        }
    }
    // The interval animation: coin frames, each for its own time from the interval table, looped on
    // the game's action runner; beside it the same frames looped by tag, mirrored.
    ActionIntervalRepository& repo = ActionIntervalRepository::theRepository();
    // The table is filled on first use, and left alone if it is ready or being filled. This comes
    // before getActionInterval is asked for the coin's times.
    if (!repo.isInitialised() && !repo.isFilling()) actionIntervalInitializer()();
    AnimatePacker::getInstance()->loadAnimations("animation/animation.xml");
    eng::Animation* coin = eng::AnimationCache::getInstance().animationByName("coin_animation");
    // The coins are the last thing built, so leaving here costs nothing else; both runners exist
    // but have no work.
    if (!coin) {
        eng::logLine("Gallery: no coin animation to show");
        return;
    }
    IntervalAnimation* timed = IntervalAnimation::createAnimation(coin, getActionInterval(6));
    eng::Sprite* a = eng::Sprite::create();
    a->setScale(2.5f);
    addChild(a, 5);
    a->setPosition(slotPoint(26, Vec2(80, -60)));
    // The endless player places its sprite at each frame's offset, so the sprite sits in a holder.
    eng::Node* holder = eng::Node::create();
    // The scale sits on the holder so that it enlarges the frame offsets too: an offset of 4 moves
    // the sprite by 10.
    holder->setScale(2.5f);
    holder->setPosition(slotPoint(26, Vec2(210, -60)));
    addChild(holder, 5);
    eng::Sprite* b = eng::Sprite::create();
    b->setFlipX(true);
    holder->addChild(b);
    if (IntervalAnimationAction* play = IntervalAnimationAction::withIntervalAnimation(a, timed))
        m_actions->queueAction(RepeatForever::withAction(play));
    m_animations->addAnimation(b, coin, nullptr, 1, false);
}

void GalleryScene::onEnter() {
    eng::Scene::onEnter();
    scheduleUpdate();
    if (m_layout) flash();
}

void GalleryScene::onExit() {
    unscheduleUpdate();
    // The runners are on the main scheduler, not ours: they would go on playing after we left.
    if (m_actions) m_actions->clear();
    if (m_animations) m_animations->clear();
    eng::Scene::onExit();
}

// Alternates by the parity of the flash count: a single bolt first, then a branched one with a
// nearer end point. The count rises only when a bolt was created, so a failed attempt is followed
// by the same kind.
void GalleryScene::flash() {
    if (!m_layout) return;
    const bool branched = m_flashes % 2 == 1;
    Vec2 from = slotPoint(25, Vec2(20, -10)), to = slotPoint(25, Vec2(270, -115));
    if (branched) to = slotPoint(25, Vec2(150, -120));
    if (LightningNode* n = LightningNode::create(
            from, to, branched ? 2 : 3, branched ? LightningNode::kBranched : LightningNode::kSingleBolt)) {
        addChild(n, 6);
        n->startAction();
        ++m_flashes;
    }
}

// Timing counts frames, not seconds: at 60 frames a second a flash comes every 0.8 s and a card
// turn every 2.5 s. The counter rises before the tests, so the first automatic flash falls on
// frame 48, after the one from onEnter.
void GalleryScene::update(float) {
    ++m_frame;
    if (m_frame % kFlashEvery == 0) flash();
    if (m_card && m_frame % 150 == 0) m_card->reverseCard(0.5f);
    if (m_restartBar && m_bar) {
        // Cleared before the start, so a finish reported during that call would raise the flag
        // again and not be lost.
        m_restartBar = false;
        m_bar->startAction(3);
    }
}
