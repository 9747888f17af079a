/*
 * Maps an action's progress, 0 to 1, to a frame index. init() works out where each frame starts
 * within one run, startWithTarget() looks up the sprite, and update() finds the frame for the
 * current loop and touches the sprite only when the index changes. The flips set their flag on the
 * target if it is a sprite.
 */
#include "engine/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace eng {
namespace {
// Time summed frame by frame in single precision lands a hair short of a frame boundary; a frame
// due within this share of the run is shown on that step.
constexpr float kBoundarySlack = 1e-5f;
}  // namespace

Animate* Animate::create(Animation* animation) {
    return animation ? createAutoreleased<Animate>(animation) : nullptr;
}

bool Animate::init(Animation* animation) {
    m_animation = animation;
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    float total = animation->getTotalDelayUnits();
    float acc = 0;
    for (const AnimationFrame& f : animation->getFrames()) {
        // Delay units 1, 2 and 1 give starts 0, 0.25 and 0.75. A total of 0 gives 0 instead of a
        // division by zero.
        m_starts.push_back(total > 0 ? acc / total : 0);
        acc += f.delayUnits;
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // For a target that is not a sprite this is null, and show() and update() leave it alone.
    m_sprite = dynamic_cast<Sprite*>(target);
    if (!m_starts.empty()) show(0);
}

void Animate::stop() {
    m_sprite = nullptr;
    ActionInterval::stop();
}

void Animate::show(size_t index) {
    m_shown = index;
    if (m_sprite) m_sprite->setDisplayFrame(m_animation->getFrames()[index].frame.get());
}

void Animate::update(float t) {
    if (m_starts.empty() || !m_sprite) return;
    size_t last = m_starts.size() - 1;
    // The end is handled apart, because t = 1 would leave local at 0 and wrap round to the first
    // frame.
    if (t >= 1.0f) {
        if (m_shown != last) show(last);
        return;
    }
    unsigned loops = std::max(1u, m_animation->getLoops());
    // With 2 loops and t = 0.625, runs is 1.25: loop 1, local 0.25, which is frame 1 for starts 0,
    // 0.25 and 0.75.
    float runs = t * static_cast<float>(loops);
    auto loop = static_cast<unsigned>(runs);
    float local = runs - static_cast<float>(loop);
    size_t index = 0;
    while (index < last && m_starts[index + 1] <= local + kBoundarySlack) ++index;
    if (index != m_shown) show(index);
}

FiniteTimeAction* Animate::reverse() const {
    std::vector<AnimationFrame> frames(m_animation->getFrames().rbegin(), m_animation->getFrames().rend());
    Animation* a =
        Animation::createWithAnimationFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    return create(a);
}

FlipX* FlipX::create(bool flip) {
    return createAutoreleased<FlipX>(flip);
}
void FlipX::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(m_target)) s->setFlipX(m_flip);
}

FlipY* FlipY::create(bool flip) {
    return createAutoreleased<FlipY>(flip);
}
void FlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(m_target)) s->setFlipY(m_flip);
}

}  // namespace eng
