/*
 * Turns world rectangles into clip rectangles and holds them on the renderer while something is
 * drawn. The rectangle builders all end in toFrame, and a Scope pairs each pushClip with a popClip
 * however its block is left. ClippingNode::visit keeps such a Scope open around Node::visit.
 */
#include "engine/render/ClippingRegion.h"

#include "engine/render/Renderer.h"

namespace eng {

Rect ClippingRegion::toFrame(const Rect& world) {
    // The frame is the design size: view scale 1, viewport origin (0, 0).
    constexpr float kScale = 1.0f;
    const Vec2 origin;
    return Rect(world.origin.x * kScale + origin.x, world.origin.y * kScale + origin.y,
                world.size.width * kScale, world.size.height * kScale);
}

Rect ClippingRegion::forNode(const Affine& nodeToWorld, const Size& contentSize) {
    // Only the corner goes through the transform, so a rotated node still clips to an upright
    // rectangle.
    Vec2 corner = nodeToWorld.apply(Vec2());
    return toFrame(Rect(corner.x, corner.y, contentSize.width, contentSize.height));
}

Rect ClippingRegion::forNode(const Node* node) {
    return forNode(node->nodeToWorldTransform(), node->getContentSize());
}

Rect ClippingRegion::centredOn(const Vec2& world, const Size& size) {
    // A width of 20 centred on x 100 spans 90..110.
    return toFrame(Rect(world.x - size.width * 0.5f, world.y - size.height * 0.5f, size.width, size.height));
}

ClippingRegion::Scope::Scope(Renderer& r, const Rect& frameRect) : m_renderer(r) {
    m_renderer.pushClip(frameRect);
}

ClippingRegion::Scope::~Scope() {
    m_renderer.popClip();
}

ClippingNode* ClippingNode::create() {
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(const Size& size) {
    return createAutoreleased<ClippingNode>(size);
}

void ClippingNode::visit(Renderer& r, const Affine& parentToWorld) {
    if (!m_visible) return;
    if (!m_enabled) {
        Node::visit(r, parentToWorld);
        return;
    }
    Affine world = parentToWorld * nodeToParentTransform();
    ClippingRegion::Scope clip(r, ClippingRegion::forNode(world, m_contentSize));
    // Takes the parent's transform, as in the disabled branch; world serves the clip alone.
    Node::visit(r, parentToWorld);
}

}  // namespace eng
