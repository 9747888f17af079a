/*
 * Keeps one replaceable creator for each outside screen and builds through it on demand, with a
 * fallback when there is none.
 */
#include "app/ScreenFactory.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace screenFactory {
namespace {

// A function-local static is built on first use, so a creator can be installed even during static
// initialisation.
MapCreator& mapCreator() {
    static MapCreator s_creator;
    return s_creator;
}

PanelCreator& retryTipCreator() {
    static PanelCreator s_creator;
    return s_creator;
}

}  // namespace

void setMapCreator(MapCreator creator) {
    mapCreator() = std::move(creator);
}
void setRetryTipCreator(PanelCreator creator) {
    retryTipCreator() = std::move(creator);
}

eng::Node* createMap(bool withAnimation) {
    // A creator that returns null also ends in the blank layer.
    if (mapCreator())
        if (eng::Node* map = mapCreator()(withAnimation)) return map;
    eng::logLine("screenFactory: no level map, showing a blank one");
    return eng::Layer::create();
}

eng::Node* createRetryTip(int touchPriority) {
    return retryTipCreator() ? retryTipCreator()(touchPriority) : nullptr;
}

}  // namespace screenFactory
