#include "play/MapPlacement.h"

#include <algorithm>

#include "play/GameMapDataUtil.h"
#include "play/WalkGrid.h"

namespace mapPlacement {

std::vector<std::pair<int, int>> reachableCells(const WalkGrid& walk, int startCol, int startRow) {
    std::vector<char> seen(static_cast<size_t>(walk.width()) * static_cast<size_t>(walk.height()), 0);
    std::vector<std::pair<int, int>> todo, out;
    for (int dc = 0; dc <= 1; ++dc)
        for (int dr = 0; dr <= 1; ++dr)
            todo.emplace_back(startCol + dc, startRow + GameMapDataUtil::kHiddenRows - dr);
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        if (!walk.isWalkableCell(c, r)) continue;
        char& s = seen[static_cast<size_t>(r) * static_cast<size_t>(walk.width()) + static_cast<size_t>(c)];
        if (s) continue;
        s = 1;
        out.emplace_back(c, r);
        todo.emplace_back(c + 1, r);
        todo.emplace_back(c - 1, r);
        todo.emplace_back(c, r + 1);
        todo.emplace_back(c, r - 1);
    }
    return out;
}

MapPlacement place(const eng::Size& mapSize, const eng::Vec2& anchor, const eng::Vec2& usual, float lowY,
                   float highY, float floor, float ceiling) {
    MapPlacement p;
    p.position = usual;
    if (highY <= lowY || ceiling <= floor) return p;
    const float anchorY = anchor.y * mapSize.height;
    // Window y of a map y at scale s with the anchor at position y.
    auto bottom = [&](float s, float y) { return y + s * (lowY - anchorY); };
    auto top = [&](float s, float y) { return y + s * (highY - anchorY); };
    if (bottom(1, usual.y) >= floor && top(1, usual.y) <= ceiling) return p;
    if (bottom(1, usual.y) < floor) {
        // Up until the lowest row clears the controls, but never past the top bar.
        const float needed = floor - bottom(1, usual.y);
        const float room = std::max(0.0f, ceiling - top(1, usual.y));
        p.position.y = usual.y + std::min(needed, room);
        if (bottom(1, p.position.y) >= floor) return p;
    } else {
        // Too high only: down until the top row clears the bar (the bottom stays clear of the controls).
        p.position.y = usual.y - (top(1, usual.y) - ceiling);
        if (bottom(1, p.position.y) >= floor) return p;
    }
    p.scale = (ceiling - floor) / (highY - lowY);
    p.position.y = ceiling - p.scale * (highY - anchorY);
    return p;
}

}  // namespace mapPlacement
