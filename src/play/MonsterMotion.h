// Builds a monster's patrol from its MonsterActionConfig row: a tree of engine interval actions
// (move-to, move-by, delay, sequence, repeat, spawn) for the nine motion kinds. All geometry is
// computed here, once; afterwards the action system moves the monster.
// Every builder takes the start point S and (kinds 1 to 6) writes the end point E where the
// built action leaves the monster, so a combination can chain motions.
#pragma once

#include <functional>

#include "config/ConfigRows.h"
#include "engine/base/Types.h"
#include "play/GameMapDataUtil.h"

namespace eng {
class ActionInterval;
class FiniteTimeAction;
}  // namespace eng

class MonsterMotion {
public:
    using RowSource = std::function<cfg::MotionRow(int motionId)>;

    // Rows come from the configuration unless a source is given (tests use tables of their own).
    explicit MonsterMotion(const MapMetrics& metrics, RowSource rows = {});

    // The motion of its kind repeated forever; null for id 0, an unknown kind or a bad row.
    eng::ActionInterval* initActionWithCfg(int motionId, const eng::Vec2& start) const;

    eng::FiniteTimeAction* initLinesAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initCircleAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initRectAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initRadAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initClosedLineAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initDelayTimeAction(int id, const eng::Vec2& start, eng::Vec2& end) const;
    eng::FiniteTimeAction* initCombineAction(int id, const eng::Vec2& start) const;
    eng::FiniteTimeAction* initLinesActionMoveBy(int id, const eng::Vec2& start) const;
    eng::FiniteTimeAction* initCombineLinesActionMoveBy(int id, const eng::Vec2& start) const;

    // Centre of the circle named by a tile and a corner code (0 centre, 1 top-left, 2 top-right,
    // 3 bottom-right, 4 bottom-left); -1 for any other code leaves the tile centre.
    eng::Vec2 circleCentre(int col, int row, int corner) const;

    // Move-to steps of a full turn of radius r: the radius in whole pixels, computed in single
    // precision as the content was tuned with (53 px gives 52 steps).
    static int circleSteps(float r);

    // Pixels of one relative unit, whatever the tile size.
    static constexpr float kUnit = 32.0f;

private:
    cfg::MotionRow row(int id) const;
    eng::Vec2 cellCentre(int col, int row) const;
    // One of the builders of kinds 1 to 6, by kind; null for other kinds.
    eng::FiniteTimeAction* buildChainable(int kind, int id, const eng::Vec2& start, eng::Vec2& end) const;

    MapMetrics m_metrics;
    RowSource m_rows;
};
