// Monster paths built from motion rows, checked by stepping the director at 1/60 s and reading
// where the monster stands.
#include <gtest/gtest.h>

#include <map>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "play/MonsterMotion.h"
#include "support/EngineFixture.h"

using eng::Vec2;

namespace {

// 64-pixel tiles on a 12 x 20 map: level cell (c, r) has its centre at (32 + 64c, 992 - 64r).
MapMetrics metrics() {
    MapMetrics m;
    m.tw = m.th = 64;
    m.mw = 12;
    m.mh = 20;
    // The height in pixels has to match mh * th, 20 * 64. The centre of level row 0 follows from
    // it: 1280 - 4.5 * 64 = 992, the value cell() starts from.
    m.H = 1280;
    return m;
}

Vec2 cell(int c, int r) {
    return Vec2(32.0f + 64 * c, 992.0f - 64 * r);
}

class MonsterMotionTest : public EngineTest {
protected:
    // Some tests call this again halfway to get a fresh scene and monster. It does not touch
    // m_frame, so those tests set it back to 0 themselves; otherwise at() would step too few
    // frames.
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        monster = eng::Node::create();
        scene->addChild(monster);
    }

    // The rows are looked up through the callback when an action is built, so a test must fill
    // them before run(). An id without a row gives a default row, from which no motion is built.
    MonsterMotion motion() {
        return MonsterMotion(metrics(), [this](int id) {
            auto it = rows.find(id);
            return it == rows.end() ? cfg::MotionRow() : it->second;
        });
    }

    // Runs motion `id` from `start` and returns the built action (null when none).
    eng::Action* run(int id, Vec2 start) {
        monster->setPosition(start);
        eng::Action* a = motion().initActionWithCfg(id, start);
        if (a) monster->runAction(a);
        return a;
    }

    void expectAt(Vec2 want, const char* what, float tolerance = 0.5f) {
        EXPECT_NEAR(monster->getPositionX(), want.x, tolerance) << what;
        EXPECT_NEAR(monster->getPositionY(), want.y, tolerance) << what;
    }

    // Steps to `seconds` since the start (whole frames) and checks the position there.
    void at(float seconds, Vec2 want, const char* what = "", float tolerance = 0.5f) {
        // Times count from the start of the motion, not from the last check, so within one test
        // they must not go down. Adding 0.5 rounds to the nearest frame: 6.9 s is 414 frames even
        // if the float product falls just below it.
        int target = static_cast<int>(seconds * 60 + 0.5f);
        frames(target - m_frame);
        m_frame = target;
        expectAt(want, what, tolerance);
    }

    // The list is a back flag followed by triples of column, row and speed in px/s, so {5, 5, 128}
    // means go to cell (5, 5) at 128 px/s.
    static cfg::MotionRow lines(int back, std::vector<int> triples) {
        cfg::MotionRow r;
        r.actionType = 1;
        r.lineArg = {back};
        r.lineArg.insert(r.lineArg.end(), triples.begin(), triples.end());
        return r;
    }
    // The seven numbers are column, row, corner code, degrees per second, back flag, turns each
    // way and clockwise flag.
    static cfg::MotionRow circle(std::vector<int> arg) {
        cfg::MotionRow r;
        r.actionType = 2;
        r.circleArg = std::move(arg);
        return r;
    }
    // The four numbers are a back flag, steps right, steps up and speed in px/s. A step is half a
    // tile, so {1, 4, 0, 64} goes 4 * 32 = 128 px right in 2 s and returns.
    static cfg::MotionRow moveBy(std::vector<int> arg) {
        cfg::MotionRow r;
        r.actionType = 8;
        r.linesMoveBy = std::move(arg);
        return r;
    }

    std::map<int, cfg::MotionRow> rows;
    eng::Scene* scene = nullptr;
    eng::Node* monster = nullptr;
    int m_frame = 0;
};

// Segment times are worked out once from the given start: 256 px at 128 px/s take 2 s, 192 px at
// 64 px/s take 3 s. A repeat keeps these times although it starts from (5, 8), so its first leg
// covers 192 px in 2 s.
TEST_F(MonsterMotionTest, LinesOneWayRestartFromTheLastPointTowardTheFirst) {
    rows[1] = lines(0, {5, 5, 128, 5, 8, 64});
    Vec2 end;
    ASSERT_NE(motion().initLinesAction(1, cell(1, 5), end), nullptr);
    EXPECT_EQ(end, cell(5, 8));
    ASSERT_NE(run(1, cell(1, 5)), nullptr);
    at(1, cell(3, 5), "half way to (5, 5) at 128 px/s");
    at(2, cell(5, 5));
    at(5, cell(5, 8), "192 px at 64 px/s");
    // The next run moves from (5, 8) straight to (5, 5) in the first segment's 2 s.
    at(6, (cell(5, 8) + cell(5, 5)) * 0.5f, "repeat heads back to the first point");
    at(7, cell(5, 5));
    at(10, cell(5, 8));
}

TEST_F(MonsterMotionTest, LinesWithBackFlagRetraceToTheStart) {
    rows[1] = lines(1, {5, 5, 128, 5, 8, 64});
    Vec2 end;
    ASSERT_NE(motion().initLinesAction(1, cell(1, 5), end), nullptr);
    // With the back flag the reported end is the start, so a repeat begins where the run began and
    // does not cut across.
    EXPECT_EQ(end, cell(1, 5));
    run(1, cell(1, 5));
    at(5, cell(5, 8));
    at(8, cell(5, 5), "back at the speed of the segment ending at (5, 8)");
    at(10, cell(1, 5), "last leg at the first segment's speed");
    at(12, cell(5, 5), "and again");
}

TEST_F(MonsterMotionTest, CircleOfNinetyDegreesPerSecondTurnsInFourSeconds) {
    const Vec2 c = cell(5, 5);
    for (int clockwise : {0, 1}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        SetUp();
        rows[1] = circle({5, 5, 0, 90, 0, 0, clockwise});
        ASSERT_NE(run(1, c + Vec2(64, 0)), nullptr);
        // y points up, so from the right of the centre a counter-clockwise quarter ends above it
        // and a clockwise one below.
        float up = clockwise ? -64.0f : 64.0f;
        at(1, c + Vec2(0, up), "a quarter turn");
        at(2, c + Vec2(-64, 0), "half");
        at(4, c + Vec2(64, 0), "whole");
        at(5, c + Vec2(0, up), "again");
        m_frame = 0;
    }
}

TEST_F(MonsterMotionTest, CircleBackAndForthTurnsCountTimesEachWay) {
    const Vec2 c = cell(5, 5);
    // Two turns of 4 s go each way, so the direction changes at 8 s and the pattern repeats after
    // 16 s. At 9 s the monster is one second into the reverse part, a quarter turn clockwise.
    rows[1] = circle({5, 5, 0, 90, 1, 2, 0});
    run(1, c + Vec2(64, 0));
    at(1, c + Vec2(0, 64), "first turn");
    at(5, c + Vec2(0, 64), "second turn, same way");
    at(9, c + Vec2(0, -64), "first turn the other way");
    at(13, c + Vec2(0, -64), "second turn the other way");
    at(17, c + Vec2(0, 64), "the whole pattern again");
}

TEST_F(MonsterMotionTest, CornerCodesPlaceTheCentreOnATileCorner) {
    // Code 0 is the tile's centre; 1 to 4 go round its corners clockwise from the top left, each
    // 32 px away on both axes.
    MonsterMotion m = motion();
    const Vec2 t = cell(3, 3);
    struct Case {
        int corner;
        Vec2 centre;
    } cases[] = {{0, t},
                 {1, t + Vec2(-32, 32)},
                 {2, t + Vec2(32, 32)},
                 {3, t + Vec2(32, -32)},
                 {4, t + Vec2(-32, -32)}};
    for (const Case& c : cases) EXPECT_EQ(m.circleCentre(3, 3, c.corner), c.centre) << "corner " << c.corner;

    // Round corner 3 of tile (5, 5), starting on the tile's centre: radius 32 * sqrt(2), 45 degrees.
    rows[1] = circle({5, 5, 3, 90, 0, 0, 0});
    run(1, cell(5, 5));
    Vec2 centre = cell(5, 5) + Vec2(32, -32);
    at(2, centre + Vec2(32, -32), "opposite side after half a turn");
}

// The count is not simply the radius cut to an int: 53 gives 52 and 59 gives 58, while 57 stays
// 57. A plain cast would fail these rows, and a radius below one pixel gives no steps at all.
TEST_F(MonsterMotionTest, StepCountsAreWholePixelsOfRadiusInSinglePrecision) {
    struct Case {
        float r;
        int steps;
    } cases[] = {{29, 29}, {53, 52}, {57, 57}, {59, 58}, {64, 64}, {100, 100}, {0.5f, 0}};
    for (const Case& c : cases) EXPECT_EQ(MonsterMotion::circleSteps(c.r), c.steps) << "radius " << c.r;
}

// The code gives the first direction: 1 right, 2 left, 3 up, 4 down. Flip 0 then goes round
// counter-clockwise and flip 1 clockwise, so code 1 turns up after its first edge without the flip
// and down with it.
TEST_F(MonsterMotionTest, RectangleCornersByFirstDirectionAndFlip) {
    // 2 x 1 tiles, 64 px/s both ways: horizontal edges take 2 s, vertical ones 1 s.
    const Vec2 s = cell(5, 5);
    const Vec2 R(128, 0), U(0, 64);
    struct Case {
        int code, flip;
        Vec2 k1, k2, k3;
    } cases[] = {
        {1, 0, s + R, s + R + U, s + U}, {1, 1, s + R, s + R - U, s - U}, {2, 0, s - R, s - R - U, s - U},
        {2, 1, s - R, s - R + U, s + U}, {3, 0, s + U, s + U - R, s - R}, {3, 1, s + U, s + U + R, s + R},
        {4, 0, s - U, s - U + R, s + R}, {4, 1, s - U, s - U - R, s - R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " flip " + std::to_string(c.flip));
        SetUp();
        m_frame = 0;
        cfg::MotionRow r;
        r.actionType = 3;
        r.rectArg = {2, 1, c.code, c.flip, 64, 64, 0, 0};
        rows[1] = r;
        ASSERT_NE(run(1, s), nullptr);
        bool horizontalFirst = c.code <= 2;
        // The lengths of the first and second edge swap with the first direction, but a whole loop
        // is 6 s either way.
        float first = horizontalFirst ? 2.0f : 1.0f, second = horizontalFirst ? 1.0f : 2.0f;
        at(first, c.k1, "K1");
        at(first + second, c.k2, "K2");
        at(2 * first + second, c.k3, "K3");
        at(2 * first + 2 * second, s, "back at S");
    }
}

TEST_F(MonsterMotionTest, RectangleBackRunsTheLoopReversed) {
    cfg::MotionRow r;
    r.actionType = 3;
    r.rectArg = {2, 1, 1, 0, 64, 64, 1, 1};
    rows[1] = r;
    const Vec2 s = cell(5, 5);
    // The reverse loop visits K3, K2 and K1 with each edge at its own time: 1 s up, 2 s right, 1 s
    // down and 2 s left, which ends at 12 s.
    run(1, s);
    at(6, s, "one loop: right, up, left, down");
    at(7, s + Vec2(0, 64), "reverse loop starts up to K3");
    at(9, s + Vec2(128, 64), "then right to K2");
    at(12, s, "down to K1, left to S");
}

TEST_F(MonsterMotionTest, ArcSwingsLikeAPendulumOrSnapsBack) {
    const Vec2 c = cell(5, 5), s = c + Vec2(64, 0);
    cfg::MotionRow r;
    r.actionType = 4;
    // After the centre and corner code come the sweep in degrees, the speed in degrees per second,
    // the clockwise flag and the back flag. Here 90 degrees at 90 per second take 1 s.
    r.radArg = {5, 5, 0, 90, 90, 0, 1};
    rows[1] = r;
    ASSERT_NE(run(1, s), nullptr);
    at(1, c + Vec2(0, 64), "a quarter circle in 1 s");
    at(2, s, "and back");

    SetUp();
    m_frame = 0;
    rows[1].radArg = {5, 5, 0, 90, 90, 1, 0};
    Vec2 end;
    ASSERT_NE(motion().initRadAction(1, s, end), nullptr);
    EXPECT_NEAR(end.x, c.x, 1e-3f);
    EXPECT_NEAR(end.y, c.y - 64, 1e-3f);
    run(1, s);
    at(1, c + Vec2(0, -64), "clockwise quarter");
    // The next sweep first jumps back to the first arc point in one short step.
    float a = -(0.5f - 1.0f / 256) * 3.14159265f / 2;
    // The angle is negative because the sweep runs clockwise, and at about 44.6 degrees it is
    // slightly short of half. The tolerance is widened to one pixel for this check.
    at(1.5f, c + Vec2(64 * std::cos(a), 64 * std::sin(a)), "half way through the second sweep", 1.0f);
}

TEST_F(MonsterMotionTest, ClosedLineLoopsAndReverses) {
    const Vec2 s = cell(5, 5);
    cfg::MotionRow r;
    r.actionType = 5;
    // Two leading numbers come before the triples, here giving one loop each way. The last triple
    // returns to the start cell, which closes the square and lets the reverse loop begin there.
    r.closedlineArg = {1, 1, 6, 5, 64, 6, 4, 64, 5, 4, 64, 5, 5, 64};  // a square, 1 s a side
    rows[1] = r;
    run(1, s);
    at(1, cell(6, 5));
    at(2, cell(6, 4));
    at(4, s, "loop closed");
    at(5, cell(5, 4), "reverse loop");
    at(6, cell(6, 4));
    at(8, s);
    at(9, cell(6, 5), "forward again");
}

// Each part is built from the point where the one before it ends. The circle depends on that: only
// from (5, 5) does it have a radius of 64 and a start angle of 180 degrees.
TEST_F(MonsterMotionTest, CombinationChainsFromTheEndOfTheLines) {
    rows[1] = lines(0, {5, 5, 128});
    rows[2] = circle({6, 5, 0, 90, 0, 0, 0});
    cfg::MotionRow pause;
    pause.actionType = 6;
    // The delay is in milliseconds, so after 2 s of lines and 4 s of circle the pause runs from 6
    // s to 7 s.
    pause.delayTime = 1000;
    rows[3] = pause;
    cfg::MotionRow combo;
    combo.actionType = 7;
    combo.combinationIds = {1, 2, 99, 3};  // 99 has no row: skipped
    rows[4] = combo;
    run(4, cell(1, 5));
    at(2, cell(5, 5), "lines done");
    // Radius 64 from (5, 5) round the centre of (6, 5), starting at 180 degrees.
    at(3, cell(6, 5) + Vec2(0, -64), "a quarter turn counter-clockwise");
    at(6, cell(5, 5), "turn done");
    at(6.9f, cell(5, 5), "pausing");
    // The lines still take their 2 s in the repeat although the monster already stands on their
    // end point, so the circle starts again at 9 s.
    at(9, cell(5, 5), "the next run's lines have nowhere to go");
    at(10, cell(6, 5) + Vec2(0, -64), "and the circle comes round again");
}

TEST_F(MonsterMotionTest, RelativeLinesDriftAndSpawnsAddUp) {
    rows[1] = moveBy({0, 1, 0, 32});
    // Each run takes 1 s for 32 px and the next one starts from there, so three runs add up to 96
    // px.
    run(1, cell(1, 5));
    at(3, cell(1, 5) + Vec2(96, 0), "a one-way relative path drifts");

    SetUp();
    m_frame = 0;
    rows[2] = moveBy({1, 4, 0, 64});  // 128 px right in 2 s and back
    rows[3] = moveBy({1, 0, 2, 64});  // 64 px up in 1 s and back
    cfg::MotionRow spawn;
    spawn.actionType = 9;
    // The list holds pairs of a row id and a repeat count: row 2 once and row 3 twice. Both then
    // last 4 s and run side by side with their offsets added, so at 2 s the monster is 128 px to
    // the right while the up-and-down path is back at 0.
    spawn.linesCombineIds = {2, 1, 3, 2, 7};  // the unpaired 7 is ignored
    rows[4] = spawn;
    const Vec2 s = cell(1, 5);
    run(4, s);
    at(1, s + Vec2(64, 64));
    at(2, s + Vec2(128, 0));
    at(3, s + Vec2(64, 64));
    at(4, s);
    at(5, s + Vec2(64, 64), "repeats without drift");
}

// A row that cannot be used must give null and not an action that stands still or divides by zero.
// The ids 0 and 404 have no row at all and go the same way.
TEST_F(MonsterMotionTest, BadRowsGiveNoMotion) {
    auto row = [](int kind) {
        cfg::MotionRow r;
        r.actionType = kind;
        return r;
    };
    rows[1] = row(1);  // empty list
    rows[2] = row(2);
    rows[2].circleArg = {5, 5, 0, 90, 0, 0};  // six of seven
    rows[3] = row(3);
    rows[3].rectArg = {2, 1, 5, 0, 64, 64, 0, 0};  // no such first direction
    rows[4] = row(4);
    rows[4].radArg = {5, 5, 0, 0, 90, 0, 0};  // no sweep
    rows[5] = row(5);
    rows[5].closedlineArg = {0, 0, 6, 5};  // no whole triple
    rows[6] = row(1);
    rows[6].lineArg = {0, 6, 5, 0};  // speed 0
    rows[7] = row(2);
    rows[7].circleArg = {1, 5, 0, 90, 0, 0, 0};  // start on the centre
    // 12 is not a known kind of motion.
    rows[8] = row(12);
    rows[9] = row(8);
    rows[9].linesMoveBy = {0, 1, 1};
    rows[10] = row(9);
    // The pair is well formed, but row 9 lacks its fourth number, so nothing is left to spawn.
    rows[10].linesCombineIds = {9, 1};
    rows[11] = row(7);
    // Parts without motion are skipped, and here that leaves none, so the whole combination gives
    // null.
    rows[11].combinationIds = {1, 2};
    // The start has to be cell (1, 5), since row 7 is bad only because its centre is that same
    // cell and the radius becomes 0.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 404})
        EXPECT_EQ(motion().initActionWithCfg(id, cell(1, 5)), nullptr) << "motion " << id;
}

}  // namespace
