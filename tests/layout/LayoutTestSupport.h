// The layout tests run the real game (shipped assets and configuration, the real main scene and
// screens) on a headless window of one phone shape in one language per test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "platform/DesktopJavaBridge.h"
#include "support/EngineFixture.h"

class MainScene;
namespace eng {
class Host;
class Node;
}  // namespace eng

namespace layouttest {

struct Shape {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The window sizes of common phones and tablets.
const std::vector<Shape>& shapes();
const std::vector<std::string>& languages();

// Opens (or reopens) the binary's headless window at a size.
eng::Host& openHost(const Shape& shape);

class LayoutTest : public EngineTest {
protected:
    // A fresh store, fresh models and the main scene running in the language, on a window of the shape.
    void start(const Shape& shape, const std::string& lang);
    // From now on the host reports no network.
    void goOffline();
    // Everything start() made, taken down again (a test may start several times).
    void finish();
    void TearDown() override;

    // Steps time without drawing, then draws one frame.
    void run(float seconds) {
        quietFrames(static_cast<int>(seconds * 60.0f + 0.5f));
        frames(1);
    }
    // Opens levels 1..open and wins 1..won with `stars` each.
    void progress(int open, int won, int stars = 1);
    void setStones(int n);
    void hideTitle();

    MainScene* scene = nullptr;
    std::string dataDir;

private:
    void makeBridge(bool offline);
    std::unique_ptr<DesktopJavaBridge> m_bridge;
    std::string m_lang;
};

// The first node under root (root included) with the tag, or null.
eng::Node* findByTag(eng::Node* root, int tag);

// Lines of a list file: "screen shape lang" per line, '#' comments.
std::vector<std::string> readList(const std::string& path);

}  // namespace layouttest
