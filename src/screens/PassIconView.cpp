/*
 * Draws one level's icon from its model's current state and keeps it in step with that model. The
 * icon registers with the model as an observer only while it is in a running scene, and a
 * notification that the level has opened throws the children away and builds them again. Key focus
 * is handed upwards: the icon searches its ancestors for the map that scrolls and for the delegate
 * that takes the touch.
 */
#include "screens/PassIconView.h"

#include "engine/action/Composite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "screens/PassManageView.h"
#include "screens/ScreenKit.h"
#include "screens/SpriteNumber.h"

namespace {

constexpr int kStars = 3;
constexpr float kStarLift = 24;
constexpr float kMarkerSink = 14;

}  // namespace

PassIconView* PassIconView::create(int passId) {
    auto* icon = new PassIconView();
    if (!icon->init(passId)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

bool PassIconView::init(int passId) {
    // Ids of 0 or less are refused here, which leaves 0 free for getPassId to mean "no model".
    if (passId <= 0) return false;
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(passId);
    if (!pass) return false;
    m_pass = pass;
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    build();
    return true;
}

int PassIconView::getPassId() const {
    return m_pass ? m_pass->getPassId() : 0;
}

// Starts by removing the children, so it can run again at any time. It reads the model afresh,
// which means a state change must already be in the model when this is called.
void PassIconView::build() {
    removeAllChildrenWithCleanup(true);
    eng::Node* base = screens::image(m_pass->isOpen() ? "ui/opened_pass.png" : "ui/closed_pass.png");
    const eng::Size size = base->getContentSize();
    setContentSize(size);
    base->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    base->setPosition(size.width / 2, size.height / 2);
    addChild(base);

    if (m_pass->isPassed()) {
        const eng::Vec2 c(size.width / 2 + 8, size.height / 2);
        // Raised onto the icon's rim so the level number below them stays readable.
        const eng::Vec2 offsets[kStars] = {{-32, 30 + kStarLift}, {-2, 40 + kStarLift}, {28, 30 + kStarLift}};
        // Star k is filled when the best result is at least k: a best of 2 gives two filled stars
        // and one empty.
        for (int k = 1; k <= kStars; ++k) {
            eng::Node* star = screens::image(m_pass->getBestStar() >= k ? "ui/passview_star.png"
                                                                        : "ui/passview_star_none.png");
            star->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            star->setPosition(c + offsets[k - 1]);
            base->addChild(star);
        }
    } else if (m_pass->isOpen()) {
        eng::Node* marker = screens::image("animation/ing_1.png");
        // Above the icon, pointing down at it, so the level number stays readable.
        marker->setAnchorPoint(eng::Vec2(0.5f, 0));
        marker->setPosition(size.width / 2, size.height - kMarkerSink);
        // Without the cached animation the marker stays as a still picture.
        if (eng::Animation* anim = eng::AnimationCache::getInstance().animationByName("ing_animation"))
            if (eng::Animate* animate = eng::Animate::create(anim))
                marker->runAction(eng::RepeatForever::create(animate));
        base->addChild(marker);
    }

    if (SpriteNumber* number = SpriteNumber::create("ui/passview_digit", m_pass->getPassId())) {
        number->setPosition(0.56f * size.width, 0.6f * size.height);
        addChild(number, 1);
    }
}

void PassIconView::onPassOpened() {
    build();
}

void PassIconView::onEnter() {
    eng::Node::onEnter();
    if (!m_observing) {
        // The model gets a plain pointer to this icon, so each registration needs its removal in
        // onExit. The flag keeps the two paired.
        m_pass->addView(this);
        m_observing = true;
    }
}

void PassIconView::onExit() {
    if (m_observing) {
        m_pass->removeView(this);
        m_observing = false;
    }
    eng::Node::onExit();
}

bool PassIconView::canTakeFocus() const {
    return m_pass && m_pass->isOpen();
}

void PassIconView::focusArrived() {
    // The map layer lies between the icon and the view, so the search climbs past the direct
    // parent.
    for (eng::Node* n = getParent(); n; n = n->getParent())
        if (auto* map = dynamic_cast<PassManageView*>(n)) return map->showIcon(this);
}

const eng::TargetedTouchDelegate* PassIconView::focusDelegate() const {
    for (const eng::Node* n = getParent(); n; n = n->getParent())
        if (auto* d = dynamic_cast<const eng::TargetedTouchDelegate*>(n)) return d;
    return nullptr;
}
