// Replay scripts: the text format, and whole runs of the test level won and lost from a script,
// the same every time, as the desktop host plays them with --play and --replay.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/app/Director.h"
#include "engine/resource/FileUtils.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "play/PlaySession.h"
#include "play/ReplayScript.h"

namespace {

// Checks replay scripts first as text, then as whole runs. The format tests parse short scripts,
// inspect the resulting events, and send them through toText and parse again. The run tests all go
// through ReplayRunTest::play, which drives a new PlaySession frame by frame and hands back its
// outcome line and exit code. Whether the level was won before is kept outside the session and
// changes the coin count, so tests that compare two runs win the level once first.
TEST(ReplayScriptFormat, ReadsHeldSetsTapsAndBack) {
    ReplayScript s;
    std::string error;
    // Seven lines give five events: the comment line and the blank line add none, and the text
    // after # on the UR line is dropped. Two events may share a frame, as both lines for 12 do.
    ASSERT_TRUE(s.parse("# a comment\n0 -\n\n12 UR   # up-right\n12 tap 100 200.5\n40 back\n41 DLR\n", error))
        << error;
    ASSERT_EQ(s.events().size(), 5u);
    EXPECT_EQ(s.events()[1].held, VirtualFingers::kUp | VirtualFingers::kRight);
    EXPECT_EQ(s.events()[2].kind, ReplayEvent::kTap);
    EXPECT_FLOAT_EQ(s.events()[2].point.y, 200.5f);
    EXPECT_EQ(s.events()[3].kind, ReplayEvent::kBack);
    EXPECT_EQ(s.events()[4].frame, 41);
    ReplayScript again;
    ASSERT_TRUE(again.parse(s.toText(), error)) << "what it writes it reads: " << error;
    // The two written forms are compared, not the source text, because comments and blank lines do
    // not become events.
    EXPECT_EQ(again.toText(), s.toText());
}

TEST(ReplayScriptFormat, ReadsKeysPadButtonsAndTheStick) {
    ReplayScript s;
    std::string error;
    ASSERT_TRUE(
        s.parse("3 key return\n4 key left_alt down\n5 key right up\n6 pad a\n7 pad start down\n"
                "8 stick -1 0.25\n",
                error))
        << error;
    ASSERT_EQ(s.events().size(), 6u);
    struct Want {
        ReplayEvent::Kind kind;
        const char* name;
        ReplayEvent::Press press;
    } want[] = {{ReplayEvent::kKey, "return", ReplayEvent::kDownAndUp},
                {ReplayEvent::kKey, "left_alt", ReplayEvent::kDown},
                {ReplayEvent::kKey, "right", ReplayEvent::kUp},
                {ReplayEvent::kPad, "a", ReplayEvent::kDownAndUp},
                {ReplayEvent::kPad, "start", ReplayEvent::kDown}};
    // Stops before the sixth event: the stick carries a point, checked separately below.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.events()[i].kind, want[i].kind) << i;
        EXPECT_EQ(s.events()[i].name, want[i].name) << i;
        EXPECT_EQ(s.events()[i].press, want[i].press) << i;
    }
    EXPECT_EQ(s.events()[5].kind, ReplayEvent::kStick);
    EXPECT_FLOAT_EQ(s.events()[5].point.x, -1.0f);
    EXPECT_FLOAT_EQ(s.events()[5].point.y, 0.25f);
    ReplayScript again;
    ASSERT_TRUE(again.parse(s.toText(), error)) << "what it writes it reads: " << error;
    EXPECT_EQ(again.toText(), s.toText());
}

TEST(ReplayScriptFormat, RejectsBadLinesNamingThem) {
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"10 X\n", "line 1"},
        {"10 U\n5 D\n", "line 2"},
        {"-1 U\n", "line 1"},
        {"ten U\n", "line 1"},
        {"1 tap 5\n", "line 1"},
        {"1 tap a b\n", "line 1"},
        {"1 U D\n", "line 1"},
        {"0 -\n1 u\n", "line 2"},
        {"1 key\n", "line 1"},
        {"1 key a sideways\n", "line 1"},
        {"0 -\n1 pad a b c\n", "line 2"},
        {"1 stick 2 0\n", "line 1"},
        {"1 stick 0\n", "line 1"},
        {"1 stick x 0\n", "line 1"},
    };
    for (const Case& c : cases) {
        ReplayScript s;
        std::string error;
        EXPECT_FALSE(s.parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        EXPECT_TRUE(s.events().empty());
    }
}

class ReplayRunTest : public LevelTest {
protected:
    // Plays the test level with the script and returns the outcome line and exit code.
    std::pair<std::string, int> play(const std::string& script, const std::string& record = "") {
        PlaySession session;
        if (!record.empty()) session.recordTo(record);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(session.start(kLevel));
        frames(1);  // the scene with the level goes on stage
        std::string error;
        EXPECT_TRUE(session.useReplay(script, error)) << error;
        long frame = 0;
        // The cap ends a run that is never done: at most frames 0 to 1999 are played, and frame
        // then equals the number played.
        for (; frame < 2000 && !session.done(frame); ++frame) {
            // Comes before the engine step so that this frame's input is in place when the frame
            // runs.
            session.beforeFrame(frame);
            frames(1);
        }
        int rc = session.finish(frame);
        return {session.outcomeLine(frame), rc};
    }
};

TEST_F(ReplayRunTest, AScriptWinsTheLevelTheSameWayEveryTime) {
    // Once won, the level shows its stone as a third coin.
    auto coinsNow = [] {
        GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(kLevel);
        return pass && pass->isPassed() ? 3 : 2;
    };
    // Must be read before the run, because winning changes the answer: 2 for a level not yet
    // passed, 3 afterwards.
    int coins = coinsNow();
    auto first = play(fixture("win.txt"));
    EXPECT_EQ(first.second, PlaySession::kWon) << first.first;
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(first.first.rfind("won score ", 0), 0u) << first.first;
    EXPECT_NE(first.first.find("stars 3 coins " + std::to_string(coins) + " frames"), std::string::npos)
        << first.first;
    coins = coinsNow();
    auto second = play(fixture("win.txt"));
    auto again = play(fixture("win.txt"));
    // The first run is left out of the comparison: it may report 2 coins where the later ones
    // report 3.
    EXPECT_EQ(again.first, second.first) << "same input, same state, same frames";
    EXPECT_NE(again.first.find("coins " + std::to_string(coins)), std::string::npos) << again.first;
}

TEST_F(ReplayRunTest, AScriptLosesTheLevel) {
    auto run = play(fixture("lose.txt"));
    EXPECT_EQ(run.second, PlaySession::kLost) << run.first;
    EXPECT_EQ(run.first.rfind("lost score 0 stars 0 coins 0 frames ", 0), 0u) << run.first;
}

TEST_F(ReplayRunTest, ARecordingPlaysBackToTheSameOutcome) {
    std::string recorded = eng::FileUtils::getInstance().getWritablePath() + "recorded.txt";
    play(fixture("win.txt"));  // both runs below then find the level won before
    auto live = play(fixture("win.txt"), recorded);
    auto again = play(recorded);
    EXPECT_EQ(again.first, live.first);
}

TEST_F(ReplayRunTest, AScriptThatNeverFinishesIsAnError) {
    std::string idle = eng::FileUtils::getInstance().getWritablePath() + "idle.txt";
    ReplayScript s;
    std::string error;
    // A single event at frame 0 that presses nothing, so the run ends neither won nor lost.
    ASSERT_TRUE(s.parse("0 -\n", error));
    // Saved to disk because play takes a script's path, not its text.
    ASSERT_TRUE(s.save(idle));
    auto run = play(idle);
    EXPECT_EQ(run.second, PlaySession::kError);
    EXPECT_EQ(run.first.rfind("unfinished", 0), 0u);
}

}  // namespace
