/*
 * Gathers the quads of a whole subtree into one list and hands it to the renderer in a single
 * call. visit rebuilds m_quads on each pass by running collect over the children, so the sprites'
 * own draw is not used. addChild checks direct children only, and collect checks the texture again
 * for every sprite it meets.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* t = TextureCache::getInstance().addImage(file);
    return t ? createWithTexture(t, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return createAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture2D* texture, unsigned capacity) {
    if (!texture) return false;
    m_texture = texture;
    m_quads.reserve(capacity);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // A null child passes this test and is left to Node::addChild.
    if (child && (!sprite || sprite->getTexture() != m_texture.get())) {
        logLine("sprite batch: a child must be a sprite on the batch's texture");
        return;
    }
    Node::addChild(child, z, tag);
}

void SpriteBatchNode::collect(Node* node, const Affine& parentToWorld) {
    // An invisible node hides its whole subtree.
    if (!node->isVisible()) return;
    Affine world = parentToWorld * node->nodeToParentTransform();
    const auto& kids = node->getChildren();
    size_t i = 0;
    // Children with negative z go behind their parent, so they are collected before its quad.
    // Stopping at the first z of 0 or more relies on the list being in z order: -1, 0, 2 gives -1,
    // parent, 0, 2.
    for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i) collect(kids[i], world);
    if (auto* s = dynamic_cast<Sprite*>(node)) {
        // A descendant on another texture adds no quad, but its children are still walked.
        if (s->getTexture() == m_texture.get()) {
            m_quads.push_back(s->makeQuad(world));
            // The batch's blend function replaces the sprite's own, as one call draws them all.
            m_quads.back().blend = m_blend;
        }
    }
    for (; i < kids.size(); ++i) collect(kids[i], world);
}

void SpriteBatchNode::visit(Renderer& r, const Affine& parentToWorld) {
    if (!m_visible) return;
    Affine world = parentToWorld * nodeToParentTransform();
    // Clearing keeps the vector's storage, so later passes seldom allocate.
    m_quads.clear();
    for (Node* c : m_children) collect(c, world);
    r.drawQuadBatch(m_quads);
}

}  // namespace eng
