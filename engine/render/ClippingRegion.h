// Clipping a node's children to a rectangle of the screen. A container clips to its world
// lower-left corner and its content size (its own scale is not applied), converted to the frame:
// times the view scale plus the viewport origin. Our frame is drawn at design size, so in the frame
// that scale is 1 and the origin 0; the conversion lives here only. Nested clips intersect.
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace eng {

class Renderer;

struct ClippingRegion {
    // World points to the frame the renderer clips in.
    static Rect toFrame(const Rect& world);
    // The rectangle a container clips its children to, from its node-to-world transform.
    static Rect forNode(const Affine& nodeToWorld, const Size& contentSize);
    static Rect forNode(const Node* node);
    // A cell of `size` centred on a world point (a counter's digit window).
    static Rect centredOn(const Vec2& world, const Size& size);

    // Clips everything drawn while it lives.
    class Scope {
    public:
        Scope(Renderer& r, const Rect& frameRect);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Renderer& m_renderer;
    };
};

// A node whose children are drawn only inside its own rectangle (see ClippingRegion::forNode).
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(const Size& size);
    bool init() override { return true; }
    bool init(const Size& size) {
        setContentSize(size);
        return true;
    }
    void setClippingEnabled(bool on) { m_enabled = on; }
    bool isClippingEnabled() const { return m_enabled; }
    void visit(Renderer& r, const Affine& parentToWorld) override;

private:
    bool m_enabled = true;
};

}  // namespace eng
