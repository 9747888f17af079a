// Shared set-up of the screen tests: one headless 640 x 1366 host with the built assets and
// the game's configuration, a fresh store and fresh models per test, the real main scene
// running, fingers that touch through the director, and a record of analytics lines.
#pragma once

#include <string>
#include <vector>

#include "app/MainScene.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace eng {
class Host;
}

namespace screentest {

// The headless host of the test binary (its frame can be saved as a picture).
eng::Host& host();

class ScreenTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens levels 1..open and wins 1..won with `stars` each, through the models.
    void progress(int open, int won, int stars = 1);
    void setStones(int n);
    int stones() const;
    int coins() const;
    // Overrides remote parameters through the data dir's file ("key=value" lines).
    void setRemoteParams(const std::string& lines);
    // Starts over on an empty store, as on a new install (for tables of cases).
    void freshProfile();
    // Takes the title screen off the scene, so touches reach what lies under it.
    void hideTitle();
    // The store closed and reopened from disk, every model rebuilt from it.
    void restartGame();
    // Steps `seconds` worth of 1/60 s frames.
    void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::vector<std::string> analyticsLines() const;
    bool analyticsHas(const std::string& part) const;
    int countLog(const std::string& part) const;

    struct Finger {
        eng::Touch touch;
        void at(eng::Vec2 p);
        void down(eng::Vec2 p);
        void move(eng::Vec2 p);
        void up(eng::Vec2 p);
        void tap(eng::Vec2 p) {
            down(p);
            up(p);
        }
    };

    MainScene* scene = nullptr;
    std::string dataDir;
    std::vector<std::string> logLines;
};

// The centre of a node in window coordinates.
eng::Vec2 worldCentre(const eng::Node* node);

// The first widget of type T on the scene's widget layer, or null.
template <class T>
T* widget(MainScene* scene) {
    for (eng::Node* n : scene->getWidgetContainer()->getChildren())
        if (auto* w = dynamic_cast<T*>(n)) return w;
    return nullptr;
}

// The first node of type T in the tree under root (root included), or null.
template <class T>
T* findIn(eng::Node* root) {
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (eng::Node* child : root->getChildren())
        if (T* t = findIn<T>(child)) return t;
    return nullptr;
}

}  // namespace screentest
