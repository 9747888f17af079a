/*
 * Wraps a generated flash in a scene node that runs its own life. After create, startAction puts
 * the sprites into the batch and schedules update, which fades them frame by frame until
 * onFinished takes the node out of its parent. Exactly one of m_bolt and m_branches is set,
 * matching m_type.
 */
#include "effects/LightningNode.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"

LightningNode* LightningNode::create(eng::Vec2 from, eng::Vec2 to, float thickness, int type) {
    return eng::createAutoreleased<LightningNode>(from, to, thickness, type);
}

bool LightningNode::init(eng::Vec2 from, eng::Vec2 to, float thickness, int type) {
    if (type != kSingleBolt && type != kBranched) {
        eng::logLine("LightningNode: unknown type %d", type);
        return false;
    }
    // Branches take their direction and length from the distance between the ends, so equal points
    // are refused; a single bolt accepts them.
    if (type == kBranched && from == to) {
        eng::logLine("LightningNode: branches need two different end points");
        return false;
    }
    m_type = type;
    if (!eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("res/ui/ln.plist")) return false;
    m_batch = eng::SpriteBatchNode::create("res/ui/ln.png", 29);
    if (!m_batch) return false;
    m_batch->setBlendFunc(eng::BlendFunc::additive());
    addChild(m_batch);
    setContentSize(m_batch->getContentSize());
    if (type == kSingleBolt)
        m_bolt = std::make_unique<LightningBolt>(from, to, thickness);
    else
        m_branches = std::make_unique<BranchLightning>(from, to, thickness);
    return true;
}

LightningNode::~LightningNode() {
    unscheduleAllSelectors();
    unscheduleUpdate();
}

// Meant to run once per node, as every call adds another set of sprites to the batch.
void LightningNode::startAction() {
    const eng::Color3B colour(200, 180, 255);
    if (m_bolt) m_bolt->draw(m_batch, colour);
    if (m_branches) m_branches->draw(m_batch, colour);
    scheduleUpdate();
}

void LightningNode::update(float dt) {
    // Relies on m_type to pick the pointer that init filled; the other one is null.
    bool visible = m_type == kSingleBolt ? m_bolt->update(dt) : m_branches->update(dt);
    if (!visible) onFinished();
}

void LightningNode::onFinished() {
    eng::RefPtr<LightningNode> keep(this);  // removal may drop the last reference
    unscheduleAllSelectors();
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
}
