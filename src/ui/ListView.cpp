/*
 * Places item nodes on a content layer and slides that layer within a fixed view. The layer is
 * anchored at its top-left corner, so its position says where that corner sits: y equal to the
 * view height shows the start of a column, x equal to 0 the start of a row. Adding, removing and
 * sorting all end in layout, which places every item again. A touch ends as a click if no move
 * came in between, and bounceBack then pulls the content into range. Removals are only flagged
 * while a click handler runs, and purgeRemovals carries them out afterwards.
 */
#include "ui/ListView.h"

#include <algorithm>

#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "ui/ScrollBar.h"

using eng::Vec2;

ListView* ListView::create(const eng::Size& size, int columns, int direction, bool scrollEnabled, float gap) {
    return eng::createAutoreleased<ListView>(size, columns, direction, scrollEnabled, gap);
}

bool ListView::init(const eng::Size& size, int columns, int direction, bool scrollEnabled, float gap) {
    if (direction != kVertical && direction != kHorizontal) {
        eng::logLine("ListView: direction %d is neither 1 (vertical) nor 2 (horizontal)", direction);
        return false;
    }
    m_viewSize = size;
    // layout divides by the column count and takes remainders with it, so it must be at least 1.
    m_columns = columns > 0 ? columns : 1;
    m_direction = direction;
    m_scrollEnabled = scrollEnabled;
    m_gap = gap;
    setContentSize(size);
    m_content = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), size.width, size.height);
    m_content->setIgnoreAnchorPointForPosition(false);
    // With the top-left corner as anchor, a column that grows keeps its top in place and extends
    // downwards.
    m_content->setAnchorPoint(Vec2(0, 1));
    m_content->setPosition(0, size.height);
    addChild(m_content, 1);
    if (direction == kVertical) {
        m_bar = ScrollBar::create(size.height, 1, 3);
        m_bar->setPosition(size.width - m_bar->getBarWidth(), 0);
    } else {
        m_bar = ScrollBar::create(size.width, 1, 1);
        m_bar->setPosition(0, 0);
    }
    m_bar->setVisible(false);
    addChild(m_bar, 2);
    return true;
}

void ListView::addItem(eng::Node* node) {
    if (!node) return;
    m_content->addChild(node, 1);
    // The content layer owns the node; the item holds a plain pointer, so both must be dropped
    // together, as purgeRemovals does.
    m_items.push_back({node, false});
    node->setAnchorPoint(m_direction == kVertical ? Vec2(0, 1) : Vec2(0, 0));
    layout();
    updateThumb();
}

float ListView::contentLength() const {
    return m_direction == kVertical ? m_content->getContentSize().height : m_content->getContentSize().width;
}

void ListView::updateThumb() {
    float view = m_direction == kVertical ? m_viewSize.height : m_viewSize.width;
    float content = contentLength();
    // The thumb's share of its track is the visible share of the content: a view of 400 over 1000
    // gives 0.4.
    m_bar->setBarSize(content > 0 ? view / content : 1);
}

// For a column, y counts from the bottom, so the total height is needed before the first row can
// be placed. Five items 100 high in 2 columns with gap 10 make three rows: H is 10 + 3 * 110 =
// 340, and the rows hang from 340, 230 and 120. The items of one row should share one height, as
// the first gives the total and the last gives the step down.
void ListView::layout() {
    const size_t n = m_items.size();
    const size_t c = static_cast<size_t>(m_columns);
    if (m_direction == kVertical) {
        float H = m_gap;
        for (size_t i = 0; i < n; i += c) H += m_items[i].node->getContentSize().height + m_gap;
        // Never shorter than the view, so a short list fills from the top.
        H = std::max(H, m_viewSize.height);
        float top = H;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && i % c == 0) top -= m_items[i - 1].node->getContentSize().height + m_gap;
            m_items[i].node->setPosition(static_cast<float>(i % c) * m_viewSize.width / m_columns, top);
        }
        m_content->setContentSize(eng::Size(m_viewSize.width, H));
    } else {
        float x = m_gap;
        for (size_t i = 0; i < n; ++i) {
            eng::Node* item = m_items[i].node;
            if (i > 0 && i % c == 0) x += item->getContentSize().width + m_gap;
            // A horizontal list fills downwards before it moves right: with a view 200 high and 2
            // columns, the cells start at 200 and 100.
            float top = m_viewSize.height - (m_viewSize.height / m_columns) * static_cast<float>(i % c);
            item->setPosition(x, top - item->getContentSize().height);
        }
        float last = n ? m_items[n - 1].node->getContentSize().width : 0;
        m_content->setContentSize(eng::Size(std::max(m_viewSize.width, x + last + m_gap), m_viewSize.height));
    }
}

bool ListView::onTouchBegan(eng::Touch* touch) {
    if (!ui::isShown(this) || m_items.empty() || !pointInView(touch->getLocation())) return false;
    m_firstPoint = m_lastPoint = touch->getLocation();
    m_moved = false;
    return true;
}

void ListView::moveContent(Vec2 delta) {
    Vec2 along = m_direction == kVertical ? Vec2(0, delta.y) : Vec2(delta.x, 0);
    m_content->setPosition(m_content->getPosition() + along);
    // The thumb crosses its track while the content crosses its range, the part that does not
    // fit in the view: towards the end is up for a column, to the left for a row.
    const float range = contentLength() - (m_direction == kVertical ? m_viewSize.height : m_viewSize.width);
    if (range > 0) m_bar->setBarPosition(m_direction == kVertical ? delta.y : -delta.x, range);
}

void ListView::onTouchMoved(eng::Touch* touch) {
    // Set even when scrolling is off, so any move event keeps the touch from being a click.
    m_moved = true;
    if (m_showScrollBar) m_bar->setVisible(true);
    if (!m_scrollEnabled) return;
    Vec2 p = touch->getLocation();
    moveContent(p - m_lastPoint);
    m_lastPoint = p;
}

// Works in the content's own space, so the scroll offset is already allowed for. Items flagged for
// removal are passed over, and a point in a gap gives -1.
int ListView::itemAt(Vec2 world) const {
    Vec2 p = m_content->convertToNodeSpace(world);
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].removal && m_items[i].node->boundingBox().containsPoint(p))
            return static_cast<int>(i);
    return -1;
}

void ListView::onTouchEnded(eng::Touch* touch) {
    eng::RefPtr<ListView> keep(this);  // a click handler may take the list away
    m_bar->setVisible(false);
    Vec2 p = touch->getLocation();
    int first = itemAt(m_firstPoint);
    // Press and release must hit the same item.
    if (!m_moved && first >= 0 && first == itemAt(p)) onClick(first, p);
    if (!m_scrollEnabled) return;
    moveContent(p - m_lastPoint);
    m_lastPoint = p;
    bounceBack();
}

void ListView::onTouchCancelled(eng::Touch*) {
    m_bar->setVisible(false);
    if (m_scrollEnabled) bounceBack();
}

// Vertically, y may rest between the view height and the content height. With a view of 400 and
// content of 1000, 1040 goes back to 1000 with the bar at its end, and 380 goes to 400 with the
// bar at its start. A barPos still at -1 means the content is in range and nothing moves.
void ListView::bounceBack() {
    Vec2 pos = m_content->getPosition();
    Vec2 target = pos;
    float barPos = -1;
    if (m_direction == kVertical) {
        if (pos.y > m_content->getContentSize().height) {
            target.y = m_content->getContentSize().height;
            barPos = 1;
        } else if (pos.y < m_viewSize.height) {
            target.y = m_viewSize.height;
            barPos = 0;
        }
    } else {
        if (pos.x > 0) {
            target.x = 0;
            barPos = 0;
        } else if (pos.x + m_content->getContentSize().width < m_viewSize.width) {
            target.x = m_viewSize.width - m_content->getContentSize().width;
            barPos = 1;
        }
    }
    if (barPos < 0) return;
    m_content->stopAllActions();
    m_content->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(0.3f, target)));
    m_bar->setBarPosition(barPos);
}

void ListView::onClick(int index, Vec2 point) {
    // Stored before the handler runs, so the handler can ask for the selected item.
    m_selected = index;
    eng::Node* item = m_items[static_cast<size_t>(index)].node;
    eng::RefPtr<eng::Node> keepItem(item);
    // While this is set, removeItem only flags items, so the handler cannot change the item list
    // by removing from it.
    m_inClick = true;
    if (m_handler) m_handler(item, point);
    m_inClick = false;
    if (m_removalPending) purgeRemovals();
}

// An unknown node is ignored. During a click the flagged item still counts in getItemCount until
// the handler returns.
void ListView::removeItem(eng::Node* node) {
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.node == node; });
    if (it == m_items.end()) return;
    it->removal = true;
    m_removalPending = true;
    if (!m_inClick) purgeRemovals();
}

void ListView::purgeRemovals() {
    m_removalPending = false;
    // The selection is followed by node, because indexes shift: with the third of three items
    // selected, removing the first turns index 2 into 1.
    eng::Node* selected = getSelectedItem();
    std::vector<Item> kept;
    for (Item& i : m_items) {
        if (i.removal) {
            // Cleared before the child is removed, so a node that may be gone is not looked for
            // below; the index then stays -1.
            if (i.node == selected) selected = nullptr;
            m_content->removeChild(i.node, true);
        } else {
            kept.push_back(i);
        }
    }
    m_items = std::move(kept);
    m_selected = -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].node == selected) m_selected = static_cast<int>(i);
    layout();
    updateThumb();
}

void ListView::sort(const std::function<bool(eng::Node*, eng::Node*)>& before) {
    eng::Node* selected = getSelectedItem();
    // Stable, so items that compare equal keep their order. The callback must be a strict
    // ordering, false for equal items.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [&](const Item& a, const Item& b) { return before(a.node, b.node); });
    m_selected = -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].node == selected) m_selected = static_cast<int>(i);
    layout();
}

void ListView::setCurNode(int index) {
    // The index check also rules out an empty list, which makes front() below valid.
    if (m_direction != kVertical || index < 0 || index >= static_cast<int>(m_items.size())) return;
    float h = m_items.front().node->getContentSize().height;
    m_content->stopAllActions();
    m_content->runAction(eng::MoveTo::create(
        0.8f, Vec2(m_content->getPositionX(), static_cast<float>(index) * h + m_viewSize.height)));
}

eng::Node* ListView::getSelectedItem() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<size_t>(m_selected)].node;
}
