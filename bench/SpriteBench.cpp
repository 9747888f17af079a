// 2,000 sprites of 40 x 40 on the headless 768 x 1366 frame: our scene graph against the same
// copies made with plain SDL2 calls, unscaled, scaled and rotated; and the same sprites in one batch.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 40;
enum Kind { kUnscaled, kScaled, kRotated };

// Both the scene graph and the plain SDL runs draw from this one texture and position list, so
// their times compare like with like. Members are destroyed in reverse order: host stays first so
// that the texture is released before the host goes.
struct Setup {
    Host host;
    RefPtr<Texture2D> texture;
    std::vector<Vec2> positions;
    Setup() {
        HostOptions o;
        o.headless = true;
        o.width = 768;
        o.height = 1366;
        host.open(o);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        // A disc with a soft edge, like most of the game's sprites.
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The half pixel measures from pixel centres, which makes the disc symmetric: x =
                // 0 gives -19.5 and x = 39 gives 19.5.
                float dx = x - kSide / 2 + 0.5f, dy = y - kSide / 2 + 0.5f;
                float d = std::sqrt(dx * dx + dy * dy);
                // Alpha falls from 254 at d = 18 through 127 at d = 19 to 0 at d = 20, so the
                // product stays within a Uint8.
                Uint8 a = d < 18 ? 255 : d < 20 ? static_cast<Uint8>((20 - d) * 127) : 0;
                // Indexing by kSide relies on rows without padding: 40 pixels of 4 bytes make a
                // pitch of 160.
                px[y * kSide + x] = SDL_MapRGBA(s->format, 240, 180, 60, a);
            }
        texture = Texture2D::createWithSurface(s);
        SDL_FreeSurface(s);
        unsigned seed = 12345;
        for (int i = 0; i < kSprites; ++i) {
            // The unsigned product wraps by definition, and the fixed seed gives the same
            // positions in every run. The shift below drops the low bits, which repeat soonest in
            // a generator of this kind.
            seed = seed * 1103515245u + 12345u;
            // Centres run from 20 to 747 across, and from 20 to 1345 in y, so an unscaled sprite
            // with its half side of 20 stays inside the frame.
            float x = static_cast<float>((seed >> 8) % 728) + 20;
            seed = seed * 1103515245u + 12345u;
            float y = static_cast<float>((seed >> 8) % 1326) + 20;
            positions.push_back({x, y});
        }
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The angle must follow the same i % 360 rule as plainSdl, or the two runs would rotate different
// sprites differently.
void place(Sprite* s, const Vec2& p, Kind kind, int i) {
    s->setPosition(p);
    if (kind == kScaled) s->setScale(1.5f);
    if (kind == kRotated) s->setRotation(static_cast<float>(i % 360));
}

void sceneGraph(benchmark::State& state, Kind kind, bool batched) {
    Setup& env = setup();
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    Node* parent = scene;
    if (batched) {
        // A batch draws its children from one texture, which holds here because every sprite is
        // made from env.texture.
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(env.texture.get(), kSprites);
        scene->addChild(batch);
        parent = batch;
    }
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = Sprite::createWithTexture(env.texture.get());
        place(s, env.positions[i], kind, i);
        parent->addChild(s);
    }
    d->runWithScene(scene);
    for (auto _ : state) d->step(1.0f / 60.0f);
    state.counters["draw_calls"] = d->getRenderer()->getDrawCalls();
    d->reset();
}

void plainSdl(benchmark::State& state, Kind kind) {
    Setup& env = setup();
    SDL_Renderer* r = env.host.getRenderer()->getSdlRenderer();
    SDL_Texture* t = env.texture->getSdlTexture();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    float side = kind == kScaled ? kSide * 1.5f : kSide;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            const Vec2& p = env.positions[i];
            // Positions count y upwards from the bottom and SDL counts down from the top. With y =
            // 20 and side 40 the top edge is 1366 - 20 - 20 = 1326, the last 40 rows. The 1366
            // must match the height in Setup.
            SDL_FRect dst{p.x - side / 2, 1366 - p.y - side / 2, side, side};
            if (kind == kRotated) {
                SDL_RenderCopyExF(r, t, nullptr, &dst, i % 360, nullptr, SDL_FLIP_NONE);
            } else if (kind == kScaled) {
                SDL_RenderCopyF(r, t, nullptr, &dst);
            } else {
                // The casts lose nothing, since the positions are whole numbers and half the side
                // is 20.
                SDL_Rect idst{static_cast<int>(dst.x), static_cast<int>(dst.y), kSide, kSide};
                SDL_RenderCopy(r, t, nullptr, &idst);
            }
        }
        // SDL may queue render commands; without the flush the loop could time the queueing and
        // not the drawing.
        SDL_RenderFlush(r);
    }
}

}  // namespace

BENCHMARK_CAPTURE(sceneGraph, unscaled, kUnscaled, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainSdl, unscaled, kUnscaled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneGraph, scaled, kScaled, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainSdl, scaled, kScaled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneGraph, rotated, kRotated, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainSdl, rotated, kRotated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneGraph, rotated_batched, kRotated, true)->Unit(benchmark::kMillisecond);
