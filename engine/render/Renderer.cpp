/*
 * Turns y-up quads, rectangles and clips into SDL calls, flipping y with the view height of the
 * current target. drawQuad picks the simplest SDL call that can express the transform and falls
 * back to two triangles, whose corners come from quadVertices; drawQuadBatch gathers the same
 * corners for many quads into one call. Clips form a stack whose top is what SDL is given.
 * pushTarget sets that stack and the view height aside and popTarget brings them back, so the two
 * must be paired.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace eng {
namespace {

SDL_BlendFactor toSdl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
    }
    // Reached only by a value outside the enum.
    return SDL_BLENDFACTOR_ONE;
}

constexpr float kEps = 1e-4f;
// Two triangles sharing the diagonal from corner 0 to corner 2; corners must be listed in order
// around the quad.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void Renderer::clear(Color4B c) {
    // SDL clears the whole target, ignoring the clip, and writes the colour as it is, without
    // blending.
    SDL_SetRenderDrawColor(m_sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_sdl);
}

void Renderer::setBlend(SDL_Texture* t, const BlendFunc& b) {
    if (b == BlendFunc::normal()) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return;
    }
    // The given factors apply to colour only; alpha is source plus destination whatever the pair.
    SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(toSdl(b.src), toSdl(b.dst), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(t, mode) != 0) {
        // The software renderer only knows the standard modes: additive is the closest on the frame.
        // Its additive mode never writes alpha, so into a transparent off-screen texture it would
        // leave nothing behind; plain blending keeps the drawing there.
        bool additive = b.dst == BlendFactor::One && m_targets.empty();
        SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
}

Renderer::Renderer(SDL_Renderer* r) : m_sdl(r) {
    SDL_RendererInfo info;
    // A null renderer or a failed query leaves the flag false, which means batches go out as
    // geometry.
    m_software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
Renderer::~Renderer() = default;

void Renderer::drawQuad(const QuadDesc& q) {
    if (!q.texture || !q.texture->getSdlTexture() || q.opacity == 0 || q.local.size.width == 0 ||
        q.local.size.height == 0)
        return;
    SDL_Texture* tex = q.texture->getSdlTexture();
    // Colour, alpha and blend mode are state kept on the SDL texture, so they are set for each
    // draw; otherwise the previous quad's values would carry over.
    SDL_SetTextureColorMod(tex, q.color.r, q.color.g, q.color.b);
    SDL_SetTextureAlphaMod(tex, q.opacity);
    setBlend(tex, q.blend);
    ++m_drawCalls;

    const Affine& t = q.transform;
    // The copy calls take whole texture pixels, so fractions are cut off: 12.7 becomes 12. The
    // geometry path uses the float rectangle instead.
    SDL_Rect src{static_cast<int>(q.texRect.origin.x), static_cast<int>(q.texRect.origin.y),
                 static_cast<int>(q.texRect.size.width), static_cast<int>(q.texRect.size.height)};
    // Lengths of the transformed x and y axes, which are the scales whatever the rotation.
    float sx = std::sqrt(t.a * t.a + t.b * t.b);
    float sy = std::sqrt(t.c * t.c + t.d * t.d);
    // Scaling the tolerance by sx * sy makes this a test of the angle, not of size. A zero scale
    // gives 0 < 0, which is false, and goes to the geometry path.
    bool orthogonal = std::fabs(t.a * t.c + t.b * t.d) < kEps * sx * sy;
    // A negative determinant means the transform mirrors, which a scale and an angle alone cannot
    // express.
    bool mirrored = t.a * t.d - t.b * t.c < 0;

    if (!q.texRotated && orthogonal && !mirrored) {
        // Placed by its centre because SDL turns the rectangle about its centre when given no
        // pivot; the centre is the one point the rotation leaves in place.
        Vec2 centre = t.apply({q.local.getMidX(), q.local.getMidY()});
        float w = q.local.size.width * sx, h = q.local.size.height * sy;
        SDL_FRect dst{centre.x - w * 0.5f, m_viewHeight - centre.y - h * 0.5f, w, h};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        // The sign of a matters: with b at 0 and a negative, the quad is turned by 180 degrees and
        // needs the rotated copy.
        bool unrotated = std::fabs(t.b) < kEps && t.a > 0;
        if (unrotated && flip == 0) {
            // Whole-pixel, unscaled copies take the renderer's fastest path.
            if (std::fabs(w - src.w) < kEps && std::fabs(h - src.h) < kEps) {
                SDL_Rect idst{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                              src.w, src.h};
                SDL_RenderCopy(m_sdl, tex, &src, &idst);
            } else {
                SDL_RenderCopyF(m_sdl, tex, &src, &dst);
            }
            return;
        }
        // SDL's angles run clockwise on a y-down screen, hence the minus: a = 0, b = 1, a quarter
        // turn anticlockwise, gives -90.
        double angle = std::atan2(-t.b, t.a) * 180.0 / 3.14159265358979;
        SDL_RenderCopyExF(m_sdl, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // General case: two triangles with the texture coordinates of the (possibly turned) frame.
    SDL_Vertex v[4];
    quadVertices(q, v);
    SDL_RenderGeometry(m_sdl, tex, v, 4, kQuadIndices, 6);
}

void Renderer::quadVertices(const QuadDesc& q, SDL_Vertex v[4]) const {
    const Affine& t = q.transform;
    float tw = static_cast<float>(q.texture->getPixelsWide()),
          th = static_cast<float>(q.texture->getPixelsHigh());
    // Geometry takes texture coordinates as shares of the whole texture: pixel 64 of 256 is 0.25.
    float u0 = q.texRect.getMinX() / tw, v0 = q.texRect.getMinY() / th;
    float u1 = q.texRect.getMaxX() / tw, v1 = q.texRect.getMaxY() / th;
    // Corners in node space: bottom-left, bottom-right, top-right, top-left.
    Vec2 corners[4] = {{q.local.getMinX(), q.local.getMinY()},
                       {q.local.getMaxX(), q.local.getMinY()},
                       {q.local.getMaxX(), q.local.getMaxY()},
                       {q.local.getMinX(), q.local.getMaxY()}};
    SDL_FPoint uv[4];
    if (q.texRotated) {
        // Turned clockwise in the sheet: the frame's top-left sits at the rect's top-right.
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    } else {
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    }
    // The coordinates are listed by node corner, so swapping them after the rotation case flips
    // the image as seen, turned in the sheet or not.
    if (q.flipX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (q.flipY) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    SDL_Color col{q.color.r, q.color.g, q.color.b, q.opacity};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = t.apply(corners[i]);
        v[i].position = {p.x, m_viewHeight - p.y};
        v[i].color = col;
        v[i].tex_coord = uv[i];
    }
}

void Renderer::drawQuadBatch(const std::vector<QuadDesc>& quads) {
    // The first quad decides the texture of the whole batch; quads with another texture are
    // skipped on both paths below.
    if (quads.empty() || !quads.front().texture || !quads.front().texture->getSdlTexture()) return;
    if (m_software && !m_batchGeometry) {
        // The software renderer fills triangles far slower than it copies rectangles, so one
        // geometry call loses to a copy per quad there.
        for (const QuadDesc& q : quads)
            if (q.texture == quads.front().texture) drawQuad(q);
        return;
    }
    SDL_Texture* tex = quads.front().texture->getSdlTexture();
    // The buffers are members, so clearing them keeps their memory for the next batch.
    m_batchVertices.clear();
    m_batchIndices.clear();
    for (const QuadDesc& q : quads) {
        if (q.texture != quads.front().texture || q.opacity == 0 || q.local.size.width == 0 ||
            q.local.size.height == 0)
            continue;
        // Indices count from the start of the shared vertex list: the second quad has base 4 and
        // adds 4, 5, 6, 4, 6, 7.
        int base = static_cast<int>(m_batchVertices.size());
        SDL_Vertex v[4];
        quadVertices(q, v);
        m_batchVertices.insert(m_batchVertices.end(), v, v + 4);
        for (int i : kQuadIndices) m_batchIndices.push_back(base + i);
    }
    if (m_batchVertices.empty()) return;
    // Colour and opacity ride on the vertices.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // One call has one blend mode, the first quad's, so quads batched as geometry should share
    // theirs.
    setBlend(tex, quads.front().blend);
    ++m_drawCalls;
    SDL_RenderGeometry(m_sdl, tex, m_batchVertices.data(), static_cast<int>(m_batchVertices.size()),
                       m_batchIndices.data(), static_cast<int>(m_batchIndices.size()));
}

void Renderer::drawSolidRect(const Affine& t, const Rect& local, Color4B c) {
    if (c.a == 0) return;
    ++m_drawCalls;
    // An opaque colour blends to itself; a plain fill is far cheaper on the software renderer.
    SDL_SetRenderDrawBlendMode(m_sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_sdl, c.r, c.g, c.b, c.a);
    if (std::fabs(t.b) < kEps && std::fabs(t.c) < kEps) {
        Rect w = applyToRect(t, local);
        // The rectangle's top in y-up becomes SDL's y: with view height 600, a span of 100..150
        // starts at 450 and is 50 high.
        SDL_FRect r{w.getMinX(), m_viewHeight - w.getMaxY(), w.size.width, w.size.height};
        SDL_RenderFillRectF(m_sdl, &r);
        return;
    }
    Vec2 corners[4] = {{local.getMinX(), local.getMinY()},
                       {local.getMaxX(), local.getMinY()},
                       {local.getMaxX(), local.getMaxY()},
                       {local.getMinX(), local.getMaxY()}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = t.apply(corners[i]);
        v[i].position = {p.x, m_viewHeight - p.y};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
    }
    // Without a texture the vertex colours alone fill the triangles.
    SDL_RenderGeometry(m_sdl, nullptr, v, 4, kQuadIndices, 6);
}

bool Renderer::pushTarget(SDL_Texture* target, float heightPoints) {
    // Copied before the switch, while SDL still reports the old target. If the switch fails the
    // copy is dropped and nothing here has changed.
    SavedTarget saved{SDL_GetRenderTarget(m_sdl), m_viewHeight, m_clips};
    if (SDL_SetRenderTarget(m_sdl, target) != 0) return false;
    m_targets.push_back(std::move(saved));
    m_viewHeight = heightPoints;
    // The outer clips are in the other surface's coordinates, so the new target starts unclipped.
    m_clips.clear();
    applyClip();
    return true;
}

void Renderer::popTarget() {
    if (m_targets.empty()) return;
    SavedTarget saved = std::move(m_targets.back());
    m_targets.pop_back();
    SDL_SetRenderTarget(m_sdl, saved.previous);
    m_viewHeight = saved.viewHeight;
    m_clips = std::move(saved.clips);
    // Must come last, since it reads the view height and clips just restored.
    applyClip();
}

void Renderer::pushClip(const Rect& world) {
    Rect r = world;
    if (!m_clips.empty()) {
        // The top entry is already cut by all those below it, so one intersection is enough:
        // 80..150 inside 0..100 gives 80..100.
        const Rect& o = m_clips.back();
        float x0 = std::max(r.getMinX(), o.getMinX()), y0 = std::max(r.getMinY(), o.getMinY());
        float x1 = std::min(r.getMaxX(), o.getMaxX()), y1 = std::min(r.getMaxY(), o.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    // Pushed even when empty, so that each popClip still removes its own entry.
    m_clips.push_back(r);
    applyClip();
}

void Renderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_sdl, nullptr);
        return;
    }
    const Rect& r = m_clips.back();
    double x = std::floor(r.getMinX()), y = std::floor(m_viewHeight - r.getMaxY());
    double w = std::ceil(r.size.width), h = std::ceil(r.size.height);
    static constexpr double kFar = 1 << 24;
    // Written as a negated "all in range" because comparisons with NaN are false, which sends NaN
    // into the clamping branch too.
    if (!(std::fabs(x) < kFar && std::fabs(y) < kFar && w < kFar && h < kFar)) {
        // A widget sized from a file can be wider than any int: clamp its edges to far past the
        // screen (a clip that is not a number is empty).
        auto edge = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kFar, kFar); };
        // Edges are clamped before the size is taken from them, so w and h are at most 2 *
        // 16777216 = 33554432, which fits an int.
        double right = edge(static_cast<double>(r.getMaxX())),
               bottom = edge(m_viewHeight - static_cast<double>(r.getMinY()));
        x = edge(r.getMinX());
        y = edge(m_viewHeight - static_cast<double>(r.getMaxY()));
        w = right - x;
        h = bottom - y;
    }
    SDL_Rect c{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    if (c.w <= 0 || c.h <= 0) c = {0, 0, 1, 1};  // empty clip: SDL treats 0x0 as "no clip"
    SDL_RenderSetClipRect(m_sdl, &c);
}

}  // namespace eng
