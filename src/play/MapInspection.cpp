/*
 * Turns a tile map into text: inspectMap loads the file and joins the engine's description of the
 * map to walkPicture's count and grid. The picture reads its cells from WalkGrid::fromMap, which
 * PassView also uses to build a level, so both see the same walls.
 */
#include "play/MapInspection.h"

#include <cstdio>

#include "engine/tilemap/TmxMap.h"
#include "play/GameMapDataUtil.h"
#include "play/WalkGrid.h"

bool inspectMap(const std::string& path, std::string& out) {
    eng::TmxMap map;
    if (!map.loadFile(path)) {
        out = map.getError() + "\n";
        return false;
    }
    out = eng::describeMap(map) + walkPicture(map);
    return true;
}

std::string walkPicture(const eng::TmxMap& map) {
    if (!map.layerNamed("forehead")) return "no layer \"forehead\": the game sees every cell as a wall\n";
    const WalkGrid grid = WalkGrid::fromMap(map);
    const int w = grid.width(), h = grid.height();
    int walkable = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) walkable += grid.isWalkableCell(col, row);
    std::string out =
        "walkable cells (\"forehead\" tiles whose \"accessable\" is \"true\"): " + std::to_string(walkable) +
        " of " + std::to_string(w * h) + "\n";
    if (w > kWalkPictureMaxSide || h > kWalkPictureMaxSide) return out;

    // Two header lines number the columns: tens above units.
    const std::string margin(12, ' ');
    // The margin, the units label and both row heads below are 12 characters wide, which keeps the
    // column digits over their cells.
    std::string tens = margin, units = "  map level ";
    for (int col = 0; col < w; ++col) {
        // Column 20 prints '2' over '0'; from column 100 the hundreds are dropped, so 120 also
        // prints '2' over '0'.
        tens += col % 10 == 0 ? static_cast<char>('0' + col / 10 % 10) : ' ';
        units += static_cast<char>('0' + col % 10);
    }
    out += "  '.' walkable, '#' wall; level rows start at map row " +
           std::to_string(GameMapDataUtil::kHiddenRows) + "\n";
    while (tens.back() == ' ') tens.pop_back();
    out += tens + "\n" + units + "\n";
    for (int row = 0; row < h; ++row) {
        char head[32];
        // Map row 4 is level row 0; rows 0 to 3 come out negative and get a blank instead.
        const int level = row - GameMapDataUtil::kHiddenRows;
        if (level >= 0)
            std::snprintf(head, sizeof head, "%5d %5d ", row, level);
        else
            std::snprintf(head, sizeof head, "%5d       ", row);
        std::string line = head;
        for (int col = 0; col < w; ++col) line += grid.isWalkableCell(col, row) ? '.' : '#';
        out += line + "\n";
    }
    return out;
}
