// One level's entry of the level sheets: its opening frame as a PNG and a JSON file with the
// winning route, the monsters' paths (in the picture's pixels: the map may sit anywhere, scaled)
// and the route's figures. tools/levels/level_sheet.py lays them out per theme.
#pragma once

#include <string>

#include "LevelVerifier.h"

// Writes DIR/level_NN.png and DIR/level_NN.json for a won level.
void writeSheetEntry(LevelRunner& runner, const VerifiedLevel& v, const std::string& dir);
