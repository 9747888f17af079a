/*
 * Converts between level cells, map cells and pixel points, flipping y because rows count
 * downwards while pixels count upwards.
 */
#include "play/GameMapDataUtil.h"

using eng::Vec2;

Vec2 GameMapDataUtil::getPixelPositionWith(const MapMetrics& m, const Vec2& cell) {
    // With 32 px tiles and H = 640, cell (2, 0) gives (80, 496): 16 + 64 and 640 - (16 + 128).
    return Vec2(m.tw / 2 + cell.x * m.tw, m.H - (m.th / 2 + (cell.y + kHiddenRows) * m.th));
}

Vec2 GameMapDataUtil::tilePositionForMap(const MapMetrics& m, const Vec2& point) {
    float col = std::trunc(point.x / m.tw);
    float row = std::trunc((m.mh * m.th - (point.y + kHiddenRows * m.th)) / m.th);
    return Vec2(col, row);
}

void GameMapDataUtil::mapCellOf(const MapMetrics& m, const Vec2& point, int& col, int& row) {
    float fromTop = m.mh * m.th - point.y;
    // Truncation alone would fold the strip just outside the left or top edge into cell 0.
    col = point.x < 0 || m.tw <= 0 ? -1 : static_cast<int>(point.x / m.tw);
    row = fromTop < 0 || m.th <= 0 ? -1 : static_cast<int>(fromTop / m.th);
}
