/*
 * Turns a configuration row of plain integers into an action tree that moves a monster for ever.
 * initActionWithCfg picks a builder by the row's kind; the builder checks the row, computes the
 * points and times, and returns null when the row cannot be used, which leaves the monster
 * standing. Times are fixed at build time from the given start point, so the actions suit a
 * monster that really stands there. A combination feeds the end point of each part into the next
 * one.
 */
#include "play/MonsterMotion.h"

#include <cmath>
#include <vector>

#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/base/Log.h"

using eng::FiniteTimeAction;
using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

using Actions = std::vector<FiniteTimeAction*>;

// An empty list gives null, which the callers take as no motion, and a single action is returned
// without a wrapper.
FiniteTimeAction* sequenceOf(const Actions& actions) {
    if (actions.empty()) return nullptr;
    if (actions.size() == 1) return actions[0];
    return eng::Sequence::create(actions);
}

// A point of a path with the speed of the segment that ends there.
struct PathPoint {
    Vec2 p;
    float speed;
};

// The speed is a divisor, so the rows must have passed speedsArePositive before this is called: 96
// px at 48 px/s takes 2 s.
eng::MoveTo* moveTo(Vec2 from, Vec2 to, float speed) {
    return eng::MoveTo::create(from.distance(to) / speed, to);
}

// Rows are content: a speed of 0 would stall the monster for ever or divide by zero.
bool speedsArePositive(int id, const std::vector<PathPoint>& pts) {
    for (const PathPoint& pt : pts) {
        if (pt.speed > 0) continue;
        eng::logLine("monster motion %d: speed %g is not positive, the monster stands", id, pt.speed);
        return false;
    }
    return true;
}

// S -> P1 -> ... -> Pn.
Actions forwardPath(Vec2 s, const std::vector<PathPoint>& pts) {
    Actions out;
    Vec2 prev = s;
    for (const PathPoint& pt : pts) {
        out.push_back(moveTo(prev, pt.p, pt.speed));
        prev = pt.p;
    }
    return out;
}

// Pn -> Pn-1 -> ... -> P1 -> S, each segment at the speed it has going forward.
Actions backPath(Vec2 s, const std::vector<PathPoint>& pts) {
    Actions out;
    // The list must not be empty, or size() - 1 would wrap round; both callers return earlier when
    // there are no points. For P1 and P2 this yields P2 to P1 at P2's speed, and the line after
    // adds P1 to S at P1's speed.
    for (size_t k = pts.size() - 1; k > 0; --k) out.push_back(moveTo(pts[k].p, pts[k - 1].p, pts[k].speed));
    out.push_back(moveTo(pts[0].p, s, pts[0].speed));
    return out;
}

// The loop c times, then the reverse loop c times.
FiniteTimeAction* backAndForth(const Actions& loop, const Actions& reverse, int count) {
    FiniteTimeAction* there = sequenceOf(loop);
    FiniteTimeAction* back = sequenceOf(reverse);
    if (!there || !back) return nullptr;
    // The moves have absolute targets and fixed times, so each loop must end where it began;
    // otherwise the first move of the next pass would run at another speed.
    return eng::Sequence::create(eng::Repeat::create(there, count), eng::Repeat::create(back, count));
}

// The circle helpers work in single precision, as the step counts depend on it.
float startAngle(Vec2 s, Vec2 c) {
    float dx = s.x - c.x, dy = s.y - c.y;
    // atan covers just the right half of the circle, so points left of the centre get half a turn
    // added: an offset of (-10, 10) gives -45 + 180 = 135 degrees. An offset straight up or down
    // is handled apart because dx would be a zero divisor.
    if (dx != 0) {
        float a = std::atan(dy / dx);
        return dx <= 0 ? a + kPi : a;
    }
    return dy > 0 ? kPi / 2 : 3 * kPi / 2;
}

Vec2 onCircle(Vec2 c, float r, float angle) {
    return Vec2(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
}

}  // namespace

int MonsterMotion::circleSteps(float r) {
    // Dividing and multiplying by 100 is not a no-op here: rounding can leave a whole radius just
    // below itself, and the cast then drops a step. Simplifying it would change the number of
    // chords on such circles.
    float scaled = r / 100.0f;
    scaled = scaled * 100.0f;
    return static_cast<int>(scaled);
}

MonsterMotion::MonsterMotion(const MapMetrics& metrics, RowSource rows)
    : m_metrics(metrics), m_rows(rows ? std::move(rows) : RowSource(cfg::motionRow)) {}

cfg::MotionRow MonsterMotion::row(int id) const {
    return m_rows(id);
}

Vec2 MonsterMotion::cellCentre(int col, int row) const {
    return GameMapDataUtil::getPixelPositionWith(m_metrics,
                                                 Vec2(static_cast<float>(col), static_cast<float>(row)));
}

Vec2 MonsterMotion::circleCentre(int col, int row, int corner) const {
    Vec2 t = cellCentre(col, row);
    float hw = m_metrics.tw / 2, hh = m_metrics.th / 2;
    // The corner is the point where tiles meet, and y grows upwards: with 32 px tiles, code 2
    // moves the centre by (16, 16).
    switch (corner) {
        case 1:
            return t + Vec2(-hw, hh);
        case 2:
            return t + Vec2(hw, hh);
        case 3:
            return t + Vec2(hw, -hh);
        case 4:
            return t + Vec2(-hw, -hh);
        default:
            return t;
    }
}

FiniteTimeAction* MonsterMotion::initLinesAction(int id, const Vec2& start, Vec2& end) const {
    const std::vector<int> a = row(id).lineArg;
    // The row is a return flag followed by triples of column, row and speed. {1, 3, 2, 60, 5, 2,
    // 80} has (7 - 1) / 3 = 2 points; an incomplete last triple is dropped by the integer
    // division.
    size_t n = a.empty() ? 0 : (a.size() - 1) / 3;
    if (n == 0) return nullptr;
    std::vector<PathPoint> pts;
    for (size_t k = 0; k < n; ++k)
        pts.push_back({cellCentre(a[1 + 3 * k], a[2 + 3 * k]), static_cast<float>(a[3 + 3 * k])});
    if (!speedsArePositive(id, pts)) return nullptr;
    Actions path = forwardPath(start, pts);
    if (a[0] == 0) {
        // One way, the monster stays at the last point, and a combination goes on from there.
        end = pts.back().p;
        return sequenceOf(path);
    }
    for (FiniteTimeAction* back : backPath(start, pts)) path.push_back(back);
    end = start;
    return sequenceOf(path);
}

FiniteTimeAction* MonsterMotion::initClosedLineAction(int id, const Vec2& start, Vec2& end) const {
    const std::vector<int> a = row(id).closedlineArg;
    // Two leading numbers, the reverse flag and the loop count, come before the triples, so the
    // points start at index 2. With {1, 2, ...} the monster goes round twice forwards and then
    // twice backwards; with a flag of 0 the count is ignored.
    size_t n = a.size() < 2 ? 0 : (a.size() - 2) / 3;
    if (n == 0) return nullptr;
    std::vector<PathPoint> pts;
    for (size_t k = 0; k < n; ++k)
        pts.push_back({cellCentre(a[2 + 3 * k], a[3 + 3 * k]), static_cast<float>(a[4 + 3 * k])});
    if (!speedsArePositive(id, pts)) return nullptr;
    end = start;
    Actions loop = forwardPath(start, pts);
    if (a[0] == 0) return sequenceOf(loop);
    // The reverse loop leaves from the last point, which closes the path on S's tile.
    return backAndForth(loop, backPath(start, pts), a[1]);
}

FiniteTimeAction* MonsterMotion::initCircleAction(int id, const Vec2& start, Vec2& end) const {
    const std::vector<int> a = row(id).circleArg;
    // The row holds the centre's column, row and corner code, the speed in degrees per second, the
    // reverse flag, the loop count and the sense of rotation.
    if (a.size() < 7) return nullptr;
    float speed = static_cast<float>(a[3]);
    if (speed <= 0) {
        eng::logLine("monster motion %d: angular speed %g is not positive, the monster stands", id, speed);
        return nullptr;
    }
    Vec2 c = circleCentre(a[0], a[1], a[2]);
    // The radius is not in the row: it is the distance from the monster's start to the centre, so
    // moving the start resizes the circle. Below one pixel there are no steps and no motion.
    float r = start.distance(c);
    int n = circleSteps(r);
    if (n <= 0) return nullptr;
    float theta0 = startAngle(start, c);
    float delta = 2 * kPi / n;
    // A turn takes 360 / speed seconds however many steps it has: at 90 degrees/s and 52 steps,
    // each step lasts 4 / 52 s.
    float stepTime = 360.0f / speed / n;
    // With y up, growing angles run counterclockwise, so 1 in the last number means clockwise.
    float sense = a[6] == 1 ? -1.0f : 1.0f;
    std::vector<Vec2> q;
    for (int i = 1; i <= n; ++i) q.push_back(onCircle(c, r, theta0 + sense * i * delta));
    Actions turn, reverse;
    for (const Vec2& p : q) turn.push_back(eng::MoveTo::create(stepTime, p));
    // The turn ends at q[n - 1], which is the start point again, so the way back begins with q[n -
    // 2]. For n = 52 that is 51 moves down to q[0] and one more to the start, 52 in all like the
    // forward turn.
    for (int i = n - 2; i >= 0; --i) reverse.push_back(eng::MoveTo::create(stepTime, q[i]));
    reverse.push_back(eng::MoveTo::create(stepTime, start));
    end = start;
    if (a[4] == 0) return sequenceOf(turn);
    return backAndForth(turn, reverse, a[5]);
}

FiniteTimeAction* MonsterMotion::initRadAction(int id, const Vec2& start, Vec2& end) const {
    const std::vector<int> a = row(id).radArg;
    // The row holds the centre's column, row and corner code, the sweep in degrees, the speed in
    // degrees per second, the sense of rotation (1 is clockwise) and the return flag.
    if (a.size() < 7) return nullptr;
    float sweep = static_cast<float>(a[3]), speed = static_cast<float>(a[4]);
    if (sweep <= 0 || speed <= 0) {
        eng::logLine("monster motion %d: arc of %g degrees at %g degrees/s cannot run, the monster stands",
                     id, sweep, speed);
        return nullptr;
    }
    Vec2 c = circleCentre(a[0], a[1], a[2]);
    float r = start.distance(c);
    float whole = static_cast<float>(circleSteps(r));
    int n = static_cast<int>(whole * (360.0f / sweep));
    if (n <= 0) return nullptr;
    float theta0 = startAngle(start, c);
    float delta = (sweep / 180.0f * kPi) / n;
    // The steps share sweep / speed seconds between them: 90 degrees at 45 degrees/s takes 2 s in
    // one direction.
    float stepTime = sweep / speed / n;
    float sense = a[5] == 1 ? -1.0f : 1.0f;
    std::vector<Vec2> q;
    for (int i = 1; i <= n; ++i) q.push_back(onCircle(c, r, theta0 + sense * i * delta));
    Actions path;
    for (const Vec2& p : q) path.push_back(eng::MoveTo::create(stepTime, p));
    if (a[6] == 0) {
        end = q.back();
        return sequenceOf(path);
    }
    // The monster already stands on q[n - 1], so the return starts one point earlier and closes on
    // the exact start rather than a computed point.
    for (int i = n - 2; i >= 0; --i) path.push_back(eng::MoveTo::create(stepTime, q[i]));
    path.push_back(eng::MoveTo::create(stepTime, start));
    end = start;
    return sequenceOf(path);
}

FiniteTimeAction* MonsterMotion::initRectAction(int id, const Vec2& start, Vec2& end) const {
    const std::vector<int> a = row(id).rectArg;
    // The row holds width and height in tiles, the first direction, the flip flag, the horizontal
    // and vertical speeds, the reverse flag and the loop count.
    if (a.size() < 8) return nullptr;
    float w = a[0] * m_metrics.tw, h = a[1] * m_metrics.th;
    bool flip = a[3] == 1;
    float hSpeed = static_cast<float>(a[4]), vSpeed = static_cast<float>(a[5]);
    if (hSpeed <= 0 || vSpeed <= 0) {
        eng::logLine("monster motion %d: rectangle speeds %g, %g must be positive, the monster stands", id,
                     hSpeed, vSpeed);
        return nullptr;
    }
    Vec2 k1, k2, k3;
    bool horizontalFirst = a[2] == 1 || a[2] == 2;
    // Without flip the four first directions (right, left, up, down) all run counterclockwise, and
    // flip makes them clockwise. Case 1 goes right, up, left and down; flipped, it goes right,
    // down, left and up.
    switch (a[2]) {
        case 1:
            k1 = start + Vec2(w, 0), k2 = k1 + Vec2(0, flip ? -h : h), k3 = k2 + Vec2(-w, 0);
            break;
        case 2:
            k1 = start + Vec2(-w, 0), k2 = k1 + Vec2(0, flip ? h : -h), k3 = k2 + Vec2(w, 0);
            break;
        case 3:
            k1 = start + Vec2(0, h), k2 = k1 + Vec2(flip ? w : -w, 0), k3 = k2 + Vec2(0, -h);
            break;
        case 4:
            k1 = start + Vec2(0, -h), k2 = k1 + Vec2(flip ? -w : w, 0), k3 = k2 + Vec2(0, h);
            break;
        default:
            eng::logLine("monster motion %d: rectangle first direction %d is not 1 to 4, the monster stands",
                         id, a[2]);
            return nullptr;
    }
    // Opposite sides are equal, so two times serve all four: w = 96 at 48 px/s gives 2 s, h = 64
    // at 64 px/s gives 1 s.
    float tFirst = horizontalFirst ? w / hSpeed : h / vSpeed;
    float tSecond = horizontalFirst ? h / vSpeed : w / hSpeed;
    Actions loop = {eng::MoveTo::create(tFirst, k1), eng::MoveTo::create(tSecond, k2),
                    eng::MoveTo::create(tFirst, k3), eng::MoveTo::create(tSecond, start)};
    end = start;
    if (a[6] == 0) return sequenceOf(loop);
    // Backwards, the first side walked is the one that closed the loop, so the two times swap
    // places.
    Actions reverse = {eng::MoveTo::create(tSecond, k3), eng::MoveTo::create(tFirst, k2),
                       eng::MoveTo::create(tSecond, k1), eng::MoveTo::create(tFirst, start)};
    return backAndForth(loop, reverse, a[7]);
}

FiniteTimeAction* MonsterMotion::initDelayTimeAction(int id, const Vec2& start, Vec2& end) const {
    end = start;
    return eng::DelayTime::create(row(id).delayTime / 1000.0f);
}

// Kinds 7 to 9 are refused here, so a combination cannot contain another combination and the
// building cannot recurse.
FiniteTimeAction* MonsterMotion::buildChainable(int kind, int id, const Vec2& start, Vec2& end) const {
    switch (kind) {
        case 1:
            return initLinesAction(id, start, end);
        case 2:
            return initCircleAction(id, start, end);
        case 3:
            return initRectAction(id, start, end);
        case 4:
            return initRadAction(id, start, end);
        case 5:
            return initClosedLineAction(id, start, end);
        case 6:
            return initDelayTimeAction(id, start, end);
        default:
            return nullptr;
    }
}

FiniteTimeAction* MonsterMotion::initCombineAction(int id, const Vec2& start) const {
    const std::vector<int> ids = row(id).combinationIds;
    Actions parts;
    Vec2 p = start;
    for (int part : ids) {
        Vec2 e = p;
        FiniteTimeAction* a = buildChainable(row(part).actionType, part, p, e);
        // A part that cannot be built is skipped and p stays, so the next part starts where the
        // last usable one ended.
        if (!a) continue;
        parts.push_back(a);
        p = e;
    }
    return sequenceOf(parts);
}

FiniteTimeAction* MonsterMotion::initLinesActionMoveBy(int id, const Vec2& start) const {
    const std::vector<int> a = row(id).linesMoveBy;
    size_t n = a.empty() ? 0 : (a.size() - 1) / 3;
    if (n == 0) return nullptr;
    std::vector<PathPoint> moves;
    for (size_t k = 0; k < n; ++k)
        moves.push_back({Vec2(a[1 + 3 * k] * kUnit, a[2 + 3 * k] * kUnit), static_cast<float>(a[3 + 3 * k])});
    if (!speedsArePositive(id, moves)) return nullptr;
    Actions path;
    for (const PathPoint& m : moves) path.push_back(eng::MoveBy::create(m.p.length() / m.speed, m.p));
    if (a[0] != 0) {
        // The moves are undone last to first, each negated, which brings the monster back to where
        // it began. The test comes before the decrement, so the unsigned index reaches 0 without
        // wrapping.
        for (size_t k = n; k-- > 0;)
            path.push_back(eng::MoveBy::create(moves[k].p.length() / moves[k].speed, moves[k].p * -1.0f));
    }
    return sequenceOf(path);
}

FiniteTimeAction* MonsterMotion::initCombineLinesActionMoveBy(int id, const Vec2& start) const {
    const std::vector<int> pairs = row(id).linesCombineIds;
    Actions parts;
    // The row is pairs of motion id and repeat count, and the results run at the same time: {11,
    // 2, 12, 3} runs motion 11 twice alongside motion 12 three times. An id without a count is
    // ignored.
    for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
        FiniteTimeAction* lines = initLinesActionMoveBy(pairs[k], start);
        if (lines) parts.push_back(eng::Repeat::create(lines, pairs[k + 1]));
    }
    if (parts.empty()) return nullptr;
    return eng::Spawn::create(parts);
}

eng::ActionInterval* MonsterMotion::initActionWithCfg(int motionId, const Vec2& start) const {
    if (motionId == 0) return nullptr;
    int kind = row(motionId).actionType;
    Vec2 end = start;
    FiniteTimeAction* motion = nullptr;
    switch (kind) {
        case 7:
            motion = initCombineAction(motionId, start);
            break;
        case 8:
            motion = initLinesActionMoveBy(motionId, start);
            break;
        case 9:
            motion = initCombineLinesActionMoveBy(motionId, start);
            break;
        default:
            motion = buildChainable(kind, motionId, start, end);
            break;
    }
    if (!motion) {
        // A known kind arrives here when its builder refused the row, so the message is kept for
        // kinds outside 1 to 9.
        if (kind < 1 || kind > 9)
            eng::logLine("monster motion %d: unknown kind %d, the monster stands", motionId, kind);
        return nullptr;
    }
    auto* interval = dynamic_cast<eng::ActionInterval*>(motion);
    return interval ? eng::RepeatForever::create(interval) : nullptr;
}
