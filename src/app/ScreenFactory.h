// How the shell builds the screens that live beside it: the level map and the retry tip.
// The screens install their creators at start; until then a blank map and no tip are used,
// so the shell runs on its own (tests, a build without the map).
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace screenFactory {

using MapCreator = std::function<eng::Node*(bool withAnimation)>;
using PanelCreator = std::function<eng::Node*(int touchPriority)>;

void setMapCreator(MapCreator creator);
void setRetryTipCreator(PanelCreator creator);

// A new level map view (never null: a blank layer without a creator).
eng::Node* createMap(bool withAnimation);
// The retry tip panel, or null without a creator.
eng::Node* createRetryTip(int touchPriority);

}  // namespace screenFactory
