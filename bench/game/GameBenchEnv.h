// What the game benchmarks share: a headless 768 x 1366 software frame with the director's
// design set to match, the built assets, a store in a temporary dir, the tables and animation
// packs loaded once, and the shipped levels ranked (the busiest to play, the largest to build).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"

namespace eng {
class Node;
}

namespace gdbench {

constexpr int kFrameW = 768;
constexpr int kFrameH = 1366;
constexpr float kFrameDt = 1.0f / 60.0f;

class GameBenchEnv {
public:
    static GameBenchEnv& get();

    // The director drawing into the 768 x 1366 surface at design scale 1; call before each
    // benchmark, since a benchmark's end resets the director.
    void bindDirector();
    eng::Renderer* renderer() const { return m_renderer.get(); }
    SDL_Renderer* sdl() const { return m_sdl; }

    // The level with the most monsters, then the most sprites, among the shipped levels.
    int busiestLevel() const { return m_busiest; }
    // The level that takes longest to build (map, patrol action lists, pick-ups).
    int largestLevel() const { return m_largest; }

private:
    GameBenchEnv();
    void rankLevels();

    eng::Host m_host;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<eng::Renderer> m_renderer;
    int m_busiest = 1;
    int m_largest = 1;
};

// Nodes in the tree under root, root included.
int countNodes(eng::Node* root);

}  // namespace gdbench
