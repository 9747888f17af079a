// Many sprites of one texture drawn together in one pass with the batch's blend function
// (lightning uses additive (one, one)): one draw call where the renderer fills triangles fast.
// Children must be sprites on the batch's texture; their own sprite children join the pass, in z order.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    // Null (and a log line) when the image cannot be loaded. The capacity is a hint.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
    bool init(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return m_texture.get(); }
    void setBlendFunc(const BlendFunc& b) { m_blend = b; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Refuses (with a log line) anything but a sprite on the batch's texture.
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

    void visit(Renderer& r, const Affine& parentToWorld) override;

private:
    void collect(Node* node, const Affine& parentToWorld);

    RefPtr<Texture2D> m_texture;
    BlendFunc m_blend;
    std::vector<QuadDesc> m_quads;
};

}  // namespace eng
