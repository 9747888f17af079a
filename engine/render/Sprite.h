// A textured node: an image file, a rectangle of a texture or a sprite frame, drawn as one quad.
// Its content size is the frame's original (untrimmed) size; a trimmed frame is placed inside it
// by the frame's offset. Anchored at its centre by default.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

class Sprite : public Node {
public:
    // An empty sprite: no texture, size (0, 0), draws nothing until given an image.
    static Sprite* create();
    // Null (and a log line) for an empty or missing file.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite() { m_anchorPoint = Vec2(0.5f, 0.5f); }
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    // Re-initialising keeps position, anchor, scale, z, tag and parent, but resets the rectangle to the whole
    // texture, the content size to its size, opacity to 255, colour to white and both flips.
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Takes the whole image of the texture: rectangle and content size follow it.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // A rectangle of the current texture in pixels; untrimmed unless an original size is given.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    // Shows a frame: texture, rectangle, offset and content size become the frame's.
    void setDisplayFrame(SpriteFrame* frame);
    // The frame shown last, or a new frame of the current texture and rectangle.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // When set, the drawn colour is also scaled by the opacity (additive sprites fade this way).
    void setOpacityModifyRGB(bool on) { m_opacityModifyRGB = on; }
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setBlendFunc(const BlendFunc& b) { m_blend = b; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // The trimmed quad's rectangle in the sprite's own space (flips applied).
    Rect getQuadRect() const;
    // The quad this sprite draws under the given node-to-world transform.
    QuadDesc makeQuad(const Affine& nodeToWorld) const;
    void draw(Renderer& r, const Affine& nodeToWorld) override;

private:
    void resetLook();

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame;  // the frame shown last, cleared by texture changes
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_unflippedOffset;  // the quad's lower-left corner inside the untrimmed image
    Size m_untrimmedSize;
    bool m_flipX = false, m_flipY = false;
    bool m_opacityModifyRGB = false;
    BlendFunc m_blend;
};

}  // namespace eng
