/*
 * Finds a route that wins a level in the real game, then measures it. verifyLevel reads the level
 * through describe, records the monsters, and lets the planner propose routes that are turned into
 * scripts and played until one wins. The game's own result decides, not the plan. Describing,
 * recording, playing and the fair-start check each restart the same runner, so pointers into its
 * view must not be carried from one to the next.
 */
#include "LevelVerifier.h"

#include "RoutePlanner.h"
#include "config/ConfigRows.h"
#include "engine/resource/FileUtils.h"
#include "engine/tilemap/TmxMap.h"
#include "play/LevelSprites.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"
#include "play/VirtualFingers.h"

namespace {
// 5400 frames, 90 seconds of monster movement, shared by the planner, the route figures and the
// result.
constexpr long kRecordFrames = 60 * 90;
constexpr long kFairFrames = 120;  // two seconds in which no held input may die

// Maps a planner direction to one held button; 0 and unknown values mean that nothing is held.
unsigned heldFor(int dir) {
    switch (dir) {
        case 1:
            return VirtualFingers::kUp;
        case 2:
            return VirtualFingers::kDown;
        case 3:
            return VirtualFingers::kLeft;
        case 4:
            return VirtualFingers::kRight;
        default:
            return 0;
    }
}

void addItem(PlanInput& in, PlanItem::Kind kind, eng::Node* n) {
    PlanItem it;
    it.kind = kind;
    it.pos = n->getPosition();
    it.width = n->getContentSize().width;
    in.items.push_back(it);
}

// What the planner needs from a freshly built level, read once its entrance is over.
bool describe(LevelRunner& runner, int passId, PlanInput& in, std::string& note) {
    if (!runner.start(passId)) {
        note = "the level view could not be built";
        return false;
    }
    // Gives the entrance up to 600 frames, ten seconds, before the level is reported as unusable.
    for (int i = 0; i < 600 && !runner.view()->isStarted(); ++i) runner.step();
    PassView* v = runner.view();
    if (!v->isStarted()) {
        note = "the hero never arrived";
        return false;
    }
    // The number of steps the entrance took: if the hero is ready after 90 steps, this is 90. The
    // route figures and the fair-start check take their starting point from it.
    in.firstFrame = runner.frame();
    in.metrics = v->getMetrics();
    in.hero = v->getHero()->getContentSize();
    in.start = v->getHero()->getPosition();
    for (eng::Sprite* c : v->getCoins()) addItem(in, PlanItem::kCoin, c);
    for (eng::Sprite* s : v->getStones()) addItem(in, PlanItem::kStone, s);
    for (TargetSprite* t : v->getTargets()) addItem(in, PlanItem::kTarget, t);
    addItem(in, PlanItem::kExit, v->getExit());
    for (MonsterSprite* m : v->getMonsters()) in.monsterWidths.push_back(m->getContentSize().width);
    eng::TmxMap map;
    std::string path = eng::FileUtils::getInstance().fullPathForFilename(cfg::passRow(passId).mapPath);
    if (path.empty() || !map.loadFile(path)) {
        note = "the map did not load";
        return false;
    }
    in.grid = WalkGrid::fromMap(map);
    return true;
}
}  // namespace

// Plays the level once per input, each time from a fresh start, until two seconds after the hero's
// arrival: with firstFrame 90 the limit is 90 + 120 = 210 frames. Returns a text for the first
// input that dies, or an empty string when none does.
std::string checkFairStart(LevelRunner& runner, int passId, long firstFrame) {
    // Standing still, the four directions and the four diagonals; opposite buttons held together
    // are not tried.
    const struct {
        const char* name;
        unsigned held;
    } inputs[] = {{"nothing", 0},
                  {"Up", VirtualFingers::kUp},
                  {"Down", VirtualFingers::kDown},
                  {"Left", VirtualFingers::kLeft},
                  {"Right", VirtualFingers::kRight},
                  {"Up+Left", VirtualFingers::kUp | VirtualFingers::kLeft},
                  {"Up+Right", VirtualFingers::kUp | VirtualFingers::kRight},
                  {"Down+Left", VirtualFingers::kDown | VirtualFingers::kLeft},
                  {"Down+Right", VirtualFingers::kDown | VirtualFingers::kRight}};
    for (const auto& in : inputs) {
        ReplayScript script;
        ReplayEvent e;
        e.held = in.held;
        script.add(e);
        LevelOutcome got = runner.play(passId, script, firstFrame + kFairFrames);
        if (got.dead)
            return std::string("holding ") + in.name + " dies at frame " + std::to_string(got.frames);
    }
    return "";
}

// Writes an event only where the held button changes. Directions {0, 0, 4, 4, 1} give Right at
// frame 2 and Up at frame 4; the leading zeros need no event because the script begins with
// nothing held. The index is used as the frame number, so dirs must count from the level's first
// frame.
ReplayScript scriptFromDirections(const std::vector<int>& dirs) {
    ReplayScript script;
    unsigned held = 0;
    for (size_t f = 0; f < dirs.size(); ++f) {
        unsigned now = heldFor(dirs[f]);
        if (now == held) continue;
        held = now;
        ReplayEvent e;
        e.frame = static_cast<long>(f);
        e.held = now;
        script.add(e);
    }
    return script;
}

VerifiedLevel verifyLevel(LevelRunner& runner, int passId) {
    VerifiedLevel out;
    out.passId = passId;
    PlanInput in;
    if (!describe(runner, passId, in, out.note)) return out;
    // Both the plan input and the trace point to this vector, so it must stay in place until the
    // route is measured.
    std::vector<std::vector<eng::Vec2>> monsters = runner.recordMonsters(passId, kRecordFrames);
    in.monsters = &monsters;
    // Tighter first; a wider berth, then targets only, when the game disagrees with the plan.
    const struct {
        float margin;
        bool coins;
    } tries[] = {{4, true}, {10, true}, {16, true}, {6, false}, {14, false}};
    // The first try that wins ends the search. Otherwise `note` keeps the reason of the last
    // failed try, and the outcome stays at its defaults.
    for (const auto& t : tries) {
        in.margin = t.margin;
        in.takeCoins = t.coins;
        PlanResult plan = planRoute(in);
        if (!plan.found) {
            out.note = "no route found";
            continue;
        }
        ReplayScript script = scriptFromDirections(plan.dirs);
        // New for each try, so a failed route leaves no points behind. Entry f is the hero after
        // frame f, which lines up with row f of the monster record.
        std::vector<eng::Vec2> path;
        LevelOutcome got =
            runner.play(passId, script, static_cast<long>(plan.dirs.size()) + 240, false, [&](long) {
                // Up to the frame the level ends (the exit reached):
                // the exit sequence after it is not play.
                if (!runner.view()->isEnded()) path.push_back(runner.view()->getHero()->getPosition());
            });
        if (!got.won) {
            out.note = got.dead ? "the planned route was caught" : "the planned route did not end";
            continue;
        }
        out.outcome = got;
        out.route = script;
        // Removes the reason left by an earlier failed try, such as a first route that was caught.
        out.note.clear();
        RouteTrace trace;
        trace.tile = in.metrics.tw;
        trace.heroWidth = in.hero.width;
        trace.monsterWidths = in.monsterWidths;
        trace.hero = path;
        trace.monsters = &monsters;
        trace.firstFrame = in.firstFrame;
        out.metrics = measureRoute(trace);
        // An unfair start does not undo the win: the level is returned with its route and the
        // reason side by side.
        out.unfair = checkFairStart(runner, passId, in.firstFrame);
        out.heroPath = std::move(path);
        // Moved last, after planning and measuring have read the record through their pointers.
        out.monsterPaths = std::move(monsters);
        return out;
    }
    return out;
}
