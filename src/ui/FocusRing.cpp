#include "ui/FocusRing.h"

#include <climits>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Keys.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/FocusHost.h"
#include "ui/Focusable.h"
#include "ui/ImageButton.h"

namespace ui {
namespace {

using eng::Node;
using eng::Rect;
using eng::Vec2;

struct Served {
    std::unordered_map<const void*, size_t> index;  // delegate -> place in the serving order
    size_t firstModal = std::numeric_limits<size_t>::max();
    const Node* modalNode = nullptr;
};

Served servedOrder() {
    Served s;
    auto order = eng::Director::getInstance()->getTouchDispatcher()->targetedInOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        s.index.emplace(order[i].delegate, i);
        if (order[i].modal && s.firstModal == std::numeric_limits<size_t>::max()) {
            s.firstModal = i;
            s.modalNode = dynamic_cast<const Node*>(order[i].delegate);
        }
    }
    return s;
}

bool inside(const Node* n, const Node* ancestor) {
    if (!ancestor) return false;
    for (; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// The delegate a tap on n goes to, when n is something to press; null otherwise.
const eng::TargetedTouchDelegate* delegateOf(const Node* n, const Served& s) {
    if (auto* b = dynamic_cast<const Button*>(n)) return b->isEnable() ? b : nullptr;
    if (auto* ib = dynamic_cast<const ImageButton*>(n)) {
        if (ib->isEnable() && s.index.count(static_cast<const eng::TargetedTouchDelegate*>(ib))) return ib;
        // A dialog answers the taps on its own buttons.
        return inside(n, s.modalNode) ? dynamic_cast<const eng::TargetedTouchDelegate*>(s.modalNode)
                                      : nullptr;
    }
    if (auto* c = dynamic_cast<const Checkbox*>(n)) return c;
    if (auto* f = dynamic_cast<const Focusable*>(n)) return f->canTakeFocus() ? f->focusDelegate() : nullptr;
    return nullptr;
}

bool reachable(const Node* n, const eng::TargetedTouchDelegate* d, const Served& s) {
    auto it = s.index.find(d);
    if (it == s.index.end()) return false;
    return it->second <= s.firstModal || inside(n, s.modalNode);
}

Rect worldBox(const Node* n) {
    const eng::Size size = n->getContentSize();
    Vec2 a = n->convertToWorldSpace(Vec2(0, 0)), b = n->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

struct Scan {
    Served served;
    std::vector<FocusRing::Target> targets;
    std::vector<const FocusHost*> hosts;  // shown ones, in drawing order
};

void collect(Node* n, const Rect& screen, Scan& s) {
    if (!n->isVisible()) return;
    if (auto* host = dynamic_cast<const FocusHost*>(n)) s.hosts.push_back(host);
    if (const eng::TargetedTouchDelegate* d = delegateOf(n, s.served); d && reachable(n, d, s.served)) {
        Rect box = worldBox(n);
        Vec2 c(box.getMidX(), box.getMidY());
        auto* f = dynamic_cast<const Focusable*>(n);
        if (box.size.width > 0 && box.size.height > 0 &&
            (screen.containsPoint(c) || (f && f->takesFocusOffScreen())))
            s.targets.push_back({n, box});
    }
    for (Node* child : n->getChildren()) collect(child, screen, s);
}

// The icons of one scrolled map (Focusables reached off screen, whose taps one delegate takes) keep
// the arrows among themselves while one lies ahead, so the buttons fixed over the map never cut
// the way to the next icon. Null for anything else.
const void* scrolledGroup(const Node* n) {
    auto* f = dynamic_cast<const Focusable*>(n);
    return f && f->takesFocusOffScreen() ? f->focusDelegate() : nullptr;
}

Rect window() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return Rect(0, 0, win.width, win.height);
}

Scan scan() {
    Scan s;
    s.served = servedOrder();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return s;
    collect(scene, window(), s);
    // A level steering by the arrows leaves nothing to focus.
    for (const FocusHost* h : s.hosts)
        if (h->steersWithArrows()) s.targets.clear();
    return s;
}

bool listed(const Node* n, const std::vector<FocusRing::Target>& all) {
    for (const FocusRing::Target& t : all)
        if (t.node == n) return true;
    return false;
}

// The button the panel on top (or, with none, the screen) names to start on, when it can take the
// focus and shows inside the window; null otherwise. The latest host in drawing order, the one
// nearest the top, has the last word.
Node* namedFirst(const Scan& s) {
    const Rect screen = window();
    Node* named = nullptr;
    for (const FocusHost* h : s.hosts) {
        Node* n = h->firstFocus();
        if (!n || !listed(n, s.targets)) continue;
        if (s.served.modalNode && !inside(n, s.served.modalNode)) continue;
        const Rect box = worldBox(n);
        if (screen.containsPoint(Vec2(box.getMidX(), box.getMidY()))) named = n;
    }
    return named;
}

eng::Touch* makeTouch(const Vec2& p) {
    auto* t = new eng::Touch();
    t->id = FocusRing::kFingerId;
    t->location = t->previous = t->start = p;
    t->locationInView = eng::Director::getInstance()->convertToUI(p);
    t->autorelease();
    return t;
}

eng::RefPtr<eng::Touch>& finger() {
    static eng::RefPtr<eng::Touch> held;
    return held;
}

}  // namespace

FocusRing& FocusRing::instance() {
    static FocusRing ring;
    return ring;
}

void FocusRing::install() {
    eng::Director* d = eng::Director::getInstance();
    d->getKeyboardDispatcher()->removeListener(this);
    // Oldest first would be served last: re-adding keeps newer listeners (a level) ahead.
    d->getKeyboardDispatcher()->addListener(this);
    d->getTouchDispatcher()->addTargetedDelegate(this, INT_MIN, false);
    d->setOverlay([this](eng::Renderer& r) { draw(r); });
    m_focus = nullptr;
    m_modal = nullptr;
    m_moved = false;
    m_below.clear();
    m_shown = false;
    m_fingerDown = false;
    finger().reset();
}

std::vector<FocusRing::Target> FocusRing::targets() const {
    return scan().targets;
}

void FocusRing::changeLayer(const eng::Node* modal) {
    // Back to a layer beneath (a panel closed): the focus returns where the player had left it.
    for (size_t i = m_below.size(); i-- > 0;)
        if (m_below[i].modal == modal) {
            m_focus = m_below[i].focus;
            m_moved = m_focus != nullptr;
            m_below.resize(i);
            m_modal = modal;
            return;
        }
    // A new panel on top: the layer it covers keeps its focus for later.
    constexpr size_t kKept = 8;
    if (m_below.size() >= kKept) m_below.erase(m_below.begin());
    m_below.push_back({m_modal, m_moved ? m_focus : nullptr});
    m_modal = modal;
    m_focus = nullptr;
    m_moved = false;
}

eng::Node* FocusRing::focused() {
    const Scan s = scan();
    const std::vector<Target>& all = s.targets;
    // A panel or dialog that came up (or went) starts the focus afresh, or where it was beneath.
    if (s.served.modalNode != m_modal) changeLayer(s.served.modalNode);
    // Until the player moves it, the focus follows the main button (a panel's buttons may come
    // after the panel itself).
    if (m_moved && listed(m_focus, all)) return m_focus;
    m_moved = false;
    if ((m_focus = namedFirst(s))) return m_focus;
    // Else its main button, which is the biggest one on the panel on top (sizes compare the same
    // while a panel pops out), the nearer the middle on a tie.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const Vec2 middle(win.width / 2, win.height / 2);
    bool bestOnTop = false;
    float bestArea = 0, bestDistance = 0;
    for (const Target& t : all) {
        const bool onTop = inside(t.node, s.served.modalNode);
        const float area = t.box.size.width * t.box.size.height;
        const Vec2 d = t.centre() - middle;
        const float distance = d.x * d.x + d.y * d.y;
        bool better = !m_focus || (onTop && !bestOnTop);
        if (m_focus && onTop == bestOnTop) {
            if (area > bestArea * 1.1f)
                better = true;
            else if (area >= bestArea / 1.1f)
                better = distance < bestDistance;
        }
        if (better) {
            m_focus = t.node;
            bestOnTop = onTop;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return m_focus;
}

void FocusRing::move(int dx, int dy) {
    Node* from = focused();
    if (!from) return;
    std::vector<Target> all = targets();
    Vec2 here;
    for (const Target& t : all)
        if (t.node == from) here = t.centre();
    // The nearest target ahead, among those of `group` only when it is set.
    auto nearestAhead = [&](const void* group) -> Node* {
        Node* to = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Target& t : all) {
            if (t.node == from || (group && scrolledGroup(t.node) != group)) continue;
            Vec2 d = t.centre() - here;
            float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
            float across = std::fabs(d.x * static_cast<float>(dy) - d.y * static_cast<float>(dx));
            if (along < 1.0f) continue;
            // Straight ahead beats a little nearer but far to the side.
            float cost = along + 2.0f * across;
            if (cost < best) {
                best = cost;
                to = t.node;
            }
        }
        return to;
    };
    Node* to = nullptr;
    if (const void* group = scrolledGroup(from)) to = nearestAhead(group);
    if (!to) to = nearestAhead(nullptr);
    if (!to) return;
    m_focus = to;
    m_moved = true;
    if (auto* f = dynamic_cast<Focusable*>(to)) f->focusArrived();
}

void FocusRing::press(bool down) {
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    if (down) {
        if (m_fingerDown) return;
        Node* n = focused();
        if (!n) return;
        const Rect box = worldBox(n);
        m_fingerAt = Vec2(box.getMidX(), box.getMidY());
        finger() = makeTouch(m_fingerAt);
        m_fingerDown = true;
        touches->touchesBegan({finger().get()});
        return;
    }
    if (!m_fingerDown) return;
    m_fingerDown = false;
    eng::RefPtr<eng::Touch> t = finger();
    finger().reset();
    if (t) touches->touchesEnded({t.get()});
}

bool FocusRing::onKey(int key, bool down) {
    int dx = 0, dy = 0;
    switch (key) {
        case eng::keys::kLeft:
            dx = -1;
            break;
        case eng::keys::kRight:
            dx = 1;
            break;
        case eng::keys::kUp:
            dy = 1;
            break;
        case eng::keys::kDown:
            dy = -1;
            break;
        case eng::keys::kReturn:
        case eng::keys::kKeypadEnter:
        case eng::keys::kSpace:
            if (down && !focused()) return false;
            if (down) m_shown = true;
            press(down);
            return true;
        default:
            return false;
    }
    if (!down) return false;
    if (!focused()) return false;
    // The first key only shows where the focus is.
    if (m_shown)
        move(dx, dy);
    else
        m_shown = true;
    return true;
}

bool FocusRing::onTouchBegan(eng::Touch* touch) {
    // Fingers put down for keys, pads and scripts (the ring's and the level's steering) keep it.
    const int id = touch->getID();
    if (id < kFingerId || id > kLastKeyFingerId) m_shown = false;
    return false;
}

void FocusRing::draw(eng::Renderer& r) {
    if (!m_shown) return;
    Node* n = focused();
    if (!n) return;
    const Rect box = worldBox(n);
    // A light ring inside a dark one, so it shows on light and dark art alike.
    const eng::Affine id = eng::Affine::identity();
    auto ring = [&](float grow, float width, eng::Color4B c) {
        float x0 = box.getMinX() - grow, y0 = box.getMinY() - grow;
        float w = box.size.width + 2 * grow, h = box.size.height + 2 * grow;
        r.drawSolidRect(id, Rect(x0, y0, w, width), c);
        r.drawSolidRect(id, Rect(x0, y0 + h - width, w, width), c);
        r.drawSolidRect(id, Rect(x0, y0 + width, width, h - 2 * width), c);
        r.drawSolidRect(id, Rect(x0 + w - width, y0 + width, width, h - 2 * width), c);
    };
    ring(9, 3, eng::Color4B(20, 20, 40, 220));
    ring(6, 4, eng::Color4B(255, 230, 60, 255));
}

}  // namespace ui
