/*
 * Stores one byte per map cell, all walls at first, and answers walkability by cell or by map
 * point. Negative sizes count as zero.
 */
#include "play/WalkGrid.h"

WalkGrid::WalkGrid(int mw, int mh)
    : m_w(mw > 0 ? mw : 0), m_h(mh > 0 ? mh : 0), m_cells(static_cast<size_t>(m_w) * m_h, 0) {}

void WalkGrid::setWalkable(int col, int row, bool walkable) {
    if (col < 0 || row < 0 || col >= m_w || row >= m_h) return;
    // Cells are stored row by row: in a map 10 wide, column 3 of row 2 is index 23.
    m_cells[static_cast<size_t>(row) * m_w + col] = walkable ? 1 : 0;
}

bool WalkGrid::isWalkableCell(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_w || row >= m_h) return false;
    return m_cells[static_cast<size_t>(row) * m_w + col] != 0;
}

bool WalkGrid::isAccessable(const MapMetrics& m, const eng::Vec2& point) const {
    int col = 0, row = 0;
    GameMapDataUtil::mapCellOf(m, point, col, row);
    return isWalkableCell(col, row);
}
