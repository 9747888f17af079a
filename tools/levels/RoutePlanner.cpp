/*
 * Plans a route by simulating the hero frame by frame against recorded monster positions.
 * planRoute() goes for the nearest wanted item again and again, then for the exit, and leg()
 * searches each stretch with whole-cell moves and short waits as its choices. Every choice is
 * played through frame(), which picks up items, moves the hero and refuses positions too near a
 * monster. The result holds one direction per frame from the start of the level, so its index is
 * also the replay frame.
 */
#include "RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <queue>
#include <unordered_set>

#include "play/HeroMover.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;
// A tenth of a second, so waiting adds few states to the search.
constexpr int kWaitFrames = 6;
constexpr size_t kMaxExpansions = 400000;
// Frames the hero needs per cell, for the search's estimate.
constexpr int kFramesPerCell = 22;

// A complete state that is copied for each branch of the search, so trying one choice leaves the
// others untouched.
struct Sim {
    eng::Vec2 pos;
    long frame = 0;
    std::vector<bool> taken;  // per item
    bool won = false;
};

class Planner {
public:
    explicit Planner(const PlanInput& in) : m_in(in) {}

    // Two less than the recording's length, so that safe() can still look one frame ahead: 5400
    // entries allow frames up to 5398.
    long lastFrame() const { return static_cast<long>(m_in.monsters->size()) - 2; }

    bool safe(const eng::Vec2& p, long f) const {
        const auto& mon = *m_in.monsters;
        // Looks at the frame before and after as well, so a route that is off by one frame still
        // keeps its distance.
        for (long t = f - 1; t <= f + 1; ++t) {
            if (t < 0 || t >= static_cast<long>(mon.size())) continue;
            const auto& at = mon[static_cast<size_t>(t)];
            for (size_t i = 0; i < at.size(); ++i) {
                // Centre distance at which the two circles touch, plus the margin: widths of 40
                // and 60 with a margin of 4 give 54.
                float reach = m_in.hero.width / 2 + m_in.monsterWidths[i] / 2 + m_in.margin;
                if (p.distance(at[i]) < reach) return false;
            }
        }
        return true;
    }

    bool touches(const eng::Vec2& p, const PlanItem& it) const {
        return p.distance(it.pos) < m_in.hero.width / 2 + it.width / 2;
    }

    bool targetsLeft(const Sim& s) const {
        for (size_t i = 0; i < m_in.items.size(); ++i)
            if (m_in.items[i].kind == PlanItem::kTarget && !s.taken[i]) return true;
        return false;
    }

    // One frame: the collision test on the position before the step, as the play loop does.
    // False when the hero comes too near a monster or the recording runs out.
    bool frame(Sim& s, int dir, std::vector<int>* out) const {
        if (s.frame + 1 > lastFrame()) return false;
        eng::Vec2 before = s.pos;
        for (size_t i = 0; i < m_in.items.size(); ++i) {
            const PlanItem& it = m_in.items[i];
            if (s.taken[i] || !touches(before, it)) continue;
            if (it.kind == PlanItem::kExit) {
                // The exit does nothing while a target is left and is never marked as taken, so
                // the hero can cross it early and come back.
                if (!targetsLeft(s)) s.won = true;
                continue;
            }
            s.taken[i] = true;
            break;  // one pick-up a frame
        }
        eng::Vec2 p = before;
        // Only a standing hero is drawn to the cell centre, which is why move() ends with an idle
        // frame.
        if (dir == 0) p = HeroMover::snapToCellCentre(m_in.metrics, p, HeroMover::kStandSnap);
        p = HeroMover::step(m_in.grid, m_in.metrics, p, m_in.hero, dir, kDt);
        ++s.frame;
        s.pos = p;
        if (out) out->push_back(dir);
        // A win ends the level, so monsters no longer matter in that frame.
        return s.won || safe(p, s.frame);
    }

    // A whole move: hold dir until the next cell-centre line along its axis, then stand a
    // frame so the hero snaps onto it.
    bool move(Sim& s, int dir, std::vector<int>* out) const {
        bool horizontal = dir == 3 || dir == 4;
        float sign = (dir == 1 || dir == 4) ? 1.0f : -1.0f;
        float tile = horizontal ? m_in.metrics.tw : m_in.metrics.th;
        float c = horizontal ? s.pos.x : s.pos.y;
        // Centre lines lie at tile/2 + k * tile in both axes (the map height is whole tiles).
        float k = (c - tile / 2) / tile;
        float next = sign > 0 ? std::floor(k + 1e-3f) + 1 : std::ceil(k - 1e-3f) - 1;
        float goal = tile / 2 + next * tile;
        for (int i = 0; i < 40; ++i) {
            float before = horizontal ? s.pos.x : s.pos.y;
            if (!frame(s, dir, out)) return false;
            if (s.won) return true;
            float now = horizontal ? s.pos.x : s.pos.y;
            // No progress means a wall. Blocked in the first frame, the move is useless and fails;
            // blocked later, it counts as a shorter move.
            if (now == before) return i > 0 && frame(s, 0, out);
            // Multiplying by the sign makes one test serve both directions, and passing the line
            // is as good as hitting it.
            if ((now - goal) * sign >= 0) return frame(s, 0, out);
        }
        return false;
    }

    bool wait(Sim& s, std::vector<int>* out) const {
        for (int i = 0; i < kWaitFrames; ++i) {
            if (!frame(s, 0, out)) return false;
            if (s.won) return true;
        }
        return true;
    }

    // Rows here count without the map's hidden rows, so a grid lookup has to add kHiddenRows
    // again.
    void levelCell(const eng::Vec2& p, int& col, int& row) const {
        eng::Vec2 c = GameMapDataUtil::tilePositionForMap(m_in.metrics, p);
        col = static_cast<int>(c.x);
        row = static_cast<int>(c.y);
    }

    // Cells from every level cell to the goal's cell, walking the grid.
    std::vector<int> distancesTo(const eng::Vec2& goal) const {
        int w = m_in.grid.width(), h = m_in.grid.height() - GameMapDataUtil::kHiddenRows;
        // 1 << 20 marks a cell that cannot reach the goal.
        std::vector<int> d(static_cast<size_t>(std::max(0, w * h)), 1 << 20);
        int gc, gr;
        levelCell(goal, gc, gr);
        std::deque<std::pair<int, int>> q;
        auto walk = [&](int c, int r) {
            return c >= 0 && r >= 0 && c < w && r < h &&
                   m_in.grid.isWalkableCell(c, r + GameMapDataUtil::kHiddenRows);
        };
        // The exit sits on a corner: any of its four cells will do.
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                int c = gc + dc, r = gr + dr;
                if (!walk(c, r) || goal.distance(GameMapDataUtil::getPixelPositionWith(
                                       m_in.metrics, eng::Vec2(float(c), float(r)))) > m_in.metrics.tw)
                    continue;
                d[static_cast<size_t>(r * w + c)] = 0;
                q.emplace_back(c, r);
            }
        // Breadth-first from all starting cells at once, so each reached cell gets its distance to
        // the nearest of them. Walls count, monsters do not.
        while (!q.empty()) {
            auto [c, r] = q.front();
            q.pop_front();
            int here = d[static_cast<size_t>(r * w + c)];
            const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& s : step) {
                int nc = c + s[0], nr = r + s[1];
                if (!walk(nc, nr) || d[static_cast<size_t>(nr * w + nc)] <= here + 1) continue;
                d[static_cast<size_t>(nr * w + nc)] = here + 1;
                q.emplace_back(nc, nr);
            }
        }
        return d;
    }

    int estimate(const std::vector<int>& dist, const eng::Vec2& p) const {
        int c, r;
        levelCell(p, c, r);
        int w = m_in.grid.width(), h = m_in.grid.height() - GameMapDataUtil::kHiddenRows;
        if (c < 0 || r < 0 || c >= w || r >= h) return 1 << 20;
        return dist[static_cast<size_t>(r * w + c)];
    }

    // Best-first search in time from s until item `goal` is taken (or, for the exit, the win).
    bool leg(Sim& s, size_t goal, std::vector<int>& dirs) const {
        std::vector<int> dist = distancesTo(m_in.items[goal].pos);
        // Walls alone cut the hero off, so no search in time could help.
        if (estimate(dist, s.pos) >= (1 << 20)) return false;
        struct Node {
            Sim sim;
            std::vector<int> path;
            long cost;
        };
        // The queue puts its greatest element on top, so the reversed comparison brings out the
        // cheapest node.
        auto worse = [](const Node* a, const Node* b) { return a->cost > b->cost; };
        // Owns every node until the search ends. The queue holds bare pointers, which stay valid
        // while this vector grows.
        std::vector<std::unique_ptr<Node>> pool;
        std::priority_queue<Node*, std::vector<Node*>, decltype(worse)> open(worse);
        std::unordered_set<long long> seen;
        auto key = [](const Sim& x) {
            // States count as equal at the same rounded position within the same three frames,
            // such as 120 to 122. Time belongs in the key because a cell that is blocked now may
            // be free later.
            long long kx = std::lround(x.pos.x), ky = std::lround(x.pos.y);
            return ((kx * 4096 + ky) << 20) ^ (x.frame / 3);
        };
        auto push = [&](Sim sim, std::vector<int> path) {
            if (!seen.insert(key(sim)).second) return;
            // Frames used so far plus a guess for the rest: at frame 300 with 5 cells to go the
            // cost is 300 + 5 * 22 = 410.
            long cost = sim.frame + long(estimate(dist, sim.pos)) * kFramesPerCell;
            pool.push_back(std::make_unique<Node>(Node{std::move(sim), std::move(path), cost}));
            open.push(pool.back().get());
        };
        push(s, {});
        size_t expanded = 0;
        auto done = [&](const Sim& x) {
            // The exit is never marked as taken, so the win stands in for it.
            return m_in.items[goal].kind == PlanItem::kExit ? x.won : bool(x.taken[goal]);
        };
        while (!open.empty() && expanded++ < kMaxExpansions) {
            Node* n = open.top();
            open.pop();
            for (int a = 0; a <= 4; ++a) {
                Sim next = n->sim;
                std::vector<int> path = n->path;
                bool ok = a == 0 ? wait(next, &path) : move(next, a, &path);
                if (!ok) continue;
                if (done(next)) {
                    // State and directions change only on success; a failed search leaves both as
                    // they were. The first choice to reach the goal ends it, so the route need not
                    // be the quickest.
                    s = std::move(next);
                    dirs.insert(dirs.end(), path.begin(), path.end());
                    return true;
                }
                if (next.won) continue;  // the exit took the hero before the goal
                push(std::move(next), std::move(path));
            }
        }
        return false;
    }

private:
    // Held by reference, so the input must outlive the planner.
    const PlanInput& m_in;
};
}  // namespace

PlanResult planRoute(const PlanInput& in) {
    PlanResult res;
    if (!in.monsters || in.firstFrame < 0) return res;
    Planner p(in);
    Sim s;
    s.pos = in.start;
    s.frame = in.firstFrame;
    s.taken.assign(in.items.size(), false);
    // Idle through the entrance and one frame more. With firstFrame 120, indices 0 to 120 are idle
    // and the first move sits at 121; the step that plays it is the one recorded as monster entry
    // 121, matching the simulated frame.
    res.dirs.assign(static_cast<size_t>(in.firstFrame + 1), 0);
    size_t exitIndex = in.items.size();
    for (size_t i = 0; i < in.items.size(); ++i)
        if (in.items[i].kind == PlanItem::kExit) exitIndex = i;
    if (exitIndex == in.items.size()) return res;

    std::vector<bool> given_up(in.items.size(), false);
    for (;;) {
        // The nearest item still wanted, by walking distance.
        size_t best = in.items.size();
        // Larger than the unreachable mark, so a walled-off item is still chosen once, fails its
        // search and is given up.
        int bestD = 1 << 30;
        for (size_t i = 0; i < in.items.size(); ++i) {
            const PlanItem& it = in.items[i];
            if (s.taken[i] || given_up[i] || it.kind == PlanItem::kExit) continue;
            if (it.kind != PlanItem::kTarget && !in.takeCoins) continue;
            int d = p.estimate(p.distancesTo(it.pos), s.pos);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        if (best == in.items.size()) break;
        Sim trial = s;
        std::vector<int> legDirs;
        if (p.leg(trial, best, legDirs)) {
            s = std::move(trial);
            res.dirs.insert(res.dirs.end(), legDirs.begin(), legDirs.end());
        } else {
            // Every round takes an item or gives one up, so the loop ends. An item given up is not
            // tried again, though a later stretch may still pick it up in passing.
            given_up[best] = true;
        }
    }
    // Asks what was taken, not what was given up, since a target may have been collected on the
    // way to something else.
    for (size_t i = 0; i < in.items.size(); ++i)
        if (in.items[i].kind == PlanItem::kTarget && !s.taken[i]) return res;
    std::vector<int> legDirs;
    if (!p.leg(s, exitIndex, legDirs)) return res;
    res.dirs.insert(res.dirs.end(), legDirs.begin(), legDirs.end());
    // Coins collected by chance count too, even when the plan did not go after them.
    for (size_t i = 0; i < in.items.size(); ++i)
        if (in.items[i].kind == PlanItem::kCoin && s.taken[i]) ++res.coinsPlanned;
    res.found = true;
    return res;
}
