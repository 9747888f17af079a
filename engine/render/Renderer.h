// Draws textured quads, solid rectangles and clipped regions onto the frame through SDL2's
// renderer. The frame is always the design size in points, y up; SDL's y runs down.
// Axis-aligned unscaled quads go out as plain copies (the software renderer's fast path);
// only quads that need a transform use rotated copies or geometry.
#pragma once

#include <vector>

#include "engine/base/Types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace eng {

class Texture2D;

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor };

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static BlendFunc normal() { return {}; }
    static BlendFunc additive() { return {BlendFactor::One, BlendFactor::One}; }
};

// One textured quad: the texture rectangle (pixels, top-left origin) drawn over the local
// rectangle (0, 0)-(width, height) of a node, through the node's world transform.
struct QuadDesc {
    Texture2D* texture = nullptr;
    Rect texRect;             // in texture pixels; y measured from the top
    bool texRotated = false;  // stored turned 90 degrees clockwise in the sheet
    Rect local;               // in node space
    Affine transform;
    Color3B color;
    uint8_t opacity = 255;
    BlendFunc blend;
    bool flipX = false, flipY = false;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* r);
    ~Renderer();
    SDL_Renderer* getSdlRenderer() const { return m_sdl; }

    // The height of the drawing surface in points, to turn y-up into SDL's y-down.
    void setViewHeight(float h) { m_viewHeight = h; }
    float getViewHeight() const { return m_viewHeight; }

    void clear(Color4B c);
    void drawQuad(const QuadDesc& q);
    // Many quads of one texture in one draw call (one per quad on the software renderer, where
    // that is faster).
    void drawQuadBatch(const std::vector<QuadDesc>& quads);
    // Batches as one geometry call even on the software renderer (tests check that path there).
    void setBatchAsGeometry(bool on) { m_batchGeometry = on; }
    void drawSolidRect(const Affine& transform, const Rect& local, Color4B c);

    // Clipping to a world rectangle (points); nested clips intersect.
    void pushClip(const Rect& world);
    void popClip();

    // Drawing into an off-screen texture (a render target of heightPoints): the frame's view
    // height and clips are kept aside until popTarget. False when SDL refuses the target.
    bool pushTarget(SDL_Texture* target, float heightPoints);
    void popTarget();
    bool isDrawingOffscreen() const { return !m_targets.empty(); }

    // Counts for benchmarks and tests.
    unsigned getDrawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }

private:
    struct SavedTarget {
        SDL_Texture* previous;
        float viewHeight;
        std::vector<Rect> clips;
    };
    void applyClip();
    void setBlend(SDL_Texture* t, const BlendFunc& b);
    void quadVertices(const QuadDesc& q, SDL_Vertex out[4]) const;

    SDL_Renderer* m_sdl;
    bool m_software = false;
    bool m_batchGeometry = false;
    float m_viewHeight = 0;
    std::vector<Rect> m_clips;
    std::vector<SavedTarget> m_targets;
    std::vector<SDL_Vertex> m_batchVertices;
    std::vector<int> m_batchIndices;
    unsigned m_drawCalls = 0;
};

}  // namespace eng
