/*
 * Sets pages side by side on a content layer and slides it so that one page is current. The
 * marker, the dimming masks and the near and far calls all follow m_current. A touch drags the
 * content, and onTouchEnded reads the distance as a tap, a page turn or a return, each of which
 * goes through toPage. toPage slides and tells the pages when the slide ends, while setPage jumps
 * and tells them at once.
 */
#include "ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

using eng::Vec2;

namespace {
const char* kDotImage = "ui/coins.png";
constexpr float kDotGap = 4;
}  // namespace

PageViewNode* PageViewNode::create() {
    return eng::createAutoreleased<PageViewNode>();
}

PageView* PageView::create(const eng::Size& size, bool mask) {
    return eng::createAutoreleased<PageView>(size, mask);
}

bool PageView::init(const eng::Size& size, bool mask) {
    m_viewSize = size;
    m_maskEnabled = mask;
    setContentSize(size);
    m_content = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), size.width, size.height);
    m_content->setIgnoreAnchorPointForPosition(false);
    // The top-left anchor is why each resting position uses the view height as its y.
    m_content->setAnchorPoint(Vec2(0, 1));
    m_content->setPosition(0, size.height);
    addChild(m_content, 1);
    m_dotRow = eng::Node::create();
    m_dotRow->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(m_dotRow, 2);
    m_marker = eng::Sprite::create(kDotImage);
    // An empty sprite stands in for a picture that cannot be loaded, because the marker is used
    // later without a null check.
    if (!m_marker) m_marker = eng::Sprite::create();
    m_marker->setAnchorPoint(Vec2(0, 0));
    m_dotRow->addChild(m_marker, 1);
    return true;
}

void PageView::onExit() {
    ui::ClippedTouchView::onExit();
    // If a held touch left this false, onTouchBegan would refuse every later touch.
    m_touchFree = true;
}

// The page needs its final size before this call, since the mask and the layout both read it. The
// mask is a child of the page and goes away with it.
void PageView::addPage(PageViewNode* page) {
    if (!page) return;
    if (m_maskEnabled) {
        eng::LayerColor* mask = eng::LayerColor::create(
            eng::Color4B(0, 0, 0, 90), page->getContentSize().width, page->getContentSize().height);
        page->addChild(mask, 10);
        m_masks.push_back(mask);
    }
    page->setAnchorPoint(Vec2(m_rightAnchored ? 1.0f : 0.0f, 0.5f));
    m_content->addChild(page);
    m_pages.push_back(page);
    layoutPages();
    eng::Sprite* dot = eng::Sprite::create(kDotImage);
    if (!dot) dot = eng::Sprite::create();
    dot->setAnchorPoint(Vec2(0, 0));
    dot->setOpacity(110);  // the marker over the current dot stands out at full strength
    m_dotRow->addChild(dot, 0);
    m_dots.push_back(dot);
    layoutDots();
    // The first two pages are the current one and its neighbour at the start, so they are told now
    // rather than at the first page turn.
    if (m_pages.size() <= 2) page->onPageNear();
}

void PageView::layoutPages() {
    // Centres the first page: 400 wide in a view of 600, it starts at 100, and further pages of
    // that width follow at 500 and 900.
    m_firstPageOffset = (m_viewSize.width - m_pages.front()->getContentSize().width) / 2;
    float x = m_firstPageOffset, tallest = 0;
    for (PageViewNode* p : m_pages) {
        tallest = std::max(tallest, p->getContentSize().height);
        p->setPosition(x, tallest / 2);
        x += p->getContentSize().width;
    }
    m_content->setContentSize(eng::Size(x, tallest));
}

void PageView::layoutDots() {
    float x = 0, h = 0;
    for (eng::Sprite* d : m_dots) {
        d->setPosition(x, 0);
        x += d->getContentSize().width + kDotGap;
        h = std::max(h, d->getContentSize().height);
    }
    // Takes off the gap after the last dot so the row is truly centred: three dots 20 wide sit at
    // 0, 24 and 48, and the row is 68 wide.
    m_dotRow->setContentSize(eng::Size(m_dots.empty() ? 0 : x - kDotGap, h));
    m_dotRow->setPosition(m_viewSize.width / 2, h / 2 + kDotGap);
    placeMarker();
}

void PageView::placeMarker() {
    if (m_current >= 0 && m_current < static_cast<int>(m_dots.size()))
        m_marker->setPosition(m_dots[static_cast<size_t>(m_current)]->getPosition());
}

void PageView::showCurreentMask(int index) {
    if (!m_maskEnabled) return;
    // Masks and pages share their indexes, as addPage appends one of each while masks are on.
    for (size_t i = 0; i < m_masks.size(); ++i) m_masks[i]->setVisible(static_cast<int>(i) != index);
}

// Negative because the content moves left to bring later pages in. Page 0 gives 0, since
// layoutPages has already centred it; pages all 400 wide rest at 0, -400 and -800.
float PageView::pageOffset(int index) const {
    float x = 0;
    for (int i = 0; i < index && i < static_cast<int>(m_pages.size()); ++i) {
        float w = m_pages[static_cast<size_t>(i)]->getContentSize().width;
        float next = i + 1 < static_cast<int>(m_pages.size())
                         ? m_pages[static_cast<size_t>(i) + 1]->getContentSize().width
                         : w;
        x += w + (w - next) / 2;
    }
    return -x;
}

// Every page is told on each call, not just when its state changes, so overrides must cope with
// repeated calls.
void PageView::tellPages() {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (std::abs(static_cast<int>(i) - m_current) <= 1)
            m_pages[i]->onPageNear();
        else
            m_pages[i]->onPageFar();
    }
    if (m_pageSelectedHandler && m_current < static_cast<int>(m_pages.size()))
        m_pageSelectedHandler(m_pages[static_cast<size_t>(m_current)], m_current);
}

// The index, marker and masks change at once, but the pages hear only when the slide is done. An
// index out of range is ignored.
void PageView::toPage(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    m_current = index;
    // Stopping an unfinished slide also drops its callback, so after two quick calls only the
    // second reports.
    m_content->stopActionByTag(kMoveTag);
    eng::Action* move =
        eng::Sequence::create(eng::MoveTo::create(seconds, Vec2(pageOffset(index), m_viewSize.height)),
                              eng::CallFunc::create([this] { tellPages(); }));
    move->setTag(kMoveTag);
    m_content->runAction(move);
    placeMarker();
    showCurreentMask(index);
}

void PageView::setPage(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    m_current = index;
    // A slide still running would overwrite the position set next.
    m_content->stopActionByTag(kMoveTag);
    m_content->setPosition(pageOffset(index), m_viewSize.height);
    placeMarker();
    showCurreentMask(index);
    tellPages();
}

void PageView::clear() {
    m_content->stopAllActions();
    // Removing a page takes its mask along, so the masks only need their pointers dropped.
    for (PageViewNode* p : m_pages) m_content->removeChild(p, true);
    for (eng::Sprite* d : m_dots) m_dotRow->removeChild(d, true);
    m_pages.clear();
    m_dots.clear();
    m_masks.clear();
    m_current = 0;
}

bool PageView::isActionRunning() const {
    return m_content->getActionByTag(kMoveTag) != nullptr;
}

void PageView::hideSpriteNode() {
    m_dotRow->setVisible(false);
}

// Moves the content only: the current page stays the same and no page is told. It shares the tag
// with toPage, so isActionRunning sees it too.
void PageView::toPosition(Vec2 point, float seconds) {
    m_content->stopActionByTag(kMoveTag);
    eng::Action* move = eng::EaseBounceOut::create(eng::MoveTo::create(seconds, point));
    move->setTag(kMoveTag);
    m_content->runAction(move);
}

void PageView::onTouchCancelled(eng::Touch*) {
    m_touchFree = true;
    toPage(m_current, 0.3f);
}

bool PageView::onTouchBegan(eng::Touch* touch) {
    // One finger at a time: a second touch is refused until the first ends or is cancelled, or the
    // pager leaves the stage.
    if (!ui::isShown(this) || !m_touchFree || m_pages.empty() || !pointInView(touch->getLocation()))
        return false;
    m_touchFree = false;
    m_moved = false;
    m_firstPoint = m_lastPoint = touch->getLocation();
    return true;
}

void PageView::onTouchMoved(eng::Touch* touch) {
    Vec2 p = touch->getLocation();
    m_content->setPositionX(m_content->getPositionX() + p.x - m_lastPoint.x);
    m_lastPoint = p;
    // Once set it stays set for this touch, so dragging out and back is not a tap. In a view 540
    // wide the limit is 20.
    if (std::abs(p.x - m_firstPoint.x) >= m_viewSize.width / 27) m_moved = true;
}

void PageView::onTouchEnded(eng::Touch* touch) {
    eng::RefPtr<PageView> keep(this);  // a handler may take the pager away
    m_touchFree = true;
    Vec2 p = touch->getLocation();
    m_content->setPositionX(m_content->getPositionX() + p.x - m_lastPoint.x);
    m_lastPoint = p;
    const float dx = m_firstPoint.x - m_lastPoint.x;
    const int last = static_cast<int>(m_pages.size()) - 1;
    if (std::abs(dx) < m_viewSize.width / 27 && !m_moved) {
        m_clicking = true;
        if (m_clickHandler) m_clickHandler(m_pages[static_cast<size_t>(m_current)], p);
        m_clicking = false;
        // Takes back any small drift of the tap. If the click handler cleared the pages, toPage
        // ignores the call.
        toPage(m_current, 0.3f);
    } else if (dx >= m_viewSize.width * 0.125f) {
        if (m_current < last) {
            toPage(m_current + 1, 0.3f);
        } else {
            toPage(m_current, 0.3f);
            if (m_pastLastHandler) m_pastLastHandler();
        }
    } else if (dx <= -m_viewSize.width * 0.125f) {
        // On the first page this stays at 0, so swiping back just returns it to its place.
        toPage(std::max(0, m_current - 1), 0.3f);
    } else {
        toPage(m_current, 0.3f);
    }
}
