// A scene that proves the frame loop runs until the game's own scenes are assembled.
#pragma once

#include "engine/scene/Scene.h"

eng::Scene* createPlaceholderScene();
