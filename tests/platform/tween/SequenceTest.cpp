// A sequence's timeline: where appended, joined and inserted tweens start,
// children reading their start values when reached, callbacks and intervals,
// and a sequence killed while its children run.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// The tweens write straight into these floats through references, so the floats are members of the
// fixture and not locals of a helper.
class Sequencing : public TestWorld {
protected:
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;

    // The getter lets the tween read its start value later than its creation. Linear easing keeps
    // the expected values simple: the progress is the elapsed share of the duration.
    static Tween& Linear(float& target, float end, float duration) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // One frame is 0.1 s, so frame counts below read as tenths of a second.
    void Run(int frames) { engine.StepFrames(frames, 0.1f); }
};

// The timeline: ta runs 0 to 1 and tb, joined to it, 0 to 0.5. tc is appended at 1 and ends at 2,
// td is inserted at 0.25 and ends at 0.75. The callback comes last, at 2.
TEST_F(Sequencing, PlacesAppendedJoinedAndInsertedTweens) {
    Tween& ta = Linear(a, 1, 1);
    Tween& tb = Linear(b, 1, 0.5f);
    Tween& tc = Linear(c, 1, 1);
    Tween& td = Linear(d, 1, 0.5f);
    Sequence& s = Tweens::Sequence();
    s.Append(ta).Join(tb).Append(tc).Insert(0.25f, td).AppendCallback([this] { calls.push_back("end"); });
    const WeakRef<Sequence> handle(&s);  // the sequence is destroyed once it ends

    struct Start {
        const Tween* tween;
        float expected;
    };
    for (const Start& start : {Start{&ta, 0}, Start{&tb, 0}, Start{&tc, 1}, Start{&td, 0.25f}})
        EXPECT_FLOAT_EQ(s.StartOf(*start.tween), start.expected);
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    Run(6);  // 0.6 s
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    // td has run for 0.6 - 0.25 = 0.35 of its 0.5 s, which is 0.7.
    EXPECT_NEAR(d, 0.7f, 1e-4f);
    c = 5;  // the appended tween has not started: it will start from here
    Run(9);  // 1.5 s
    EXPECT_FLOAT_EQ(a, 1);
    // tc started from the 5 set above and is halfway to 1: 5 - 4 * 0.5 = 3. Had it read its start
    // value when created, this would be 0.5.
    EXPECT_NEAR(c, 3, 1e-4f);
    EXPECT_TRUE(calls.empty());
    // Brings the total to 2.1 s, one frame past the end.
    Run(6);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    EXPECT_FALSE(handle);
}

TEST_F(Sequencing, IntervalsDelayWhatFollowsAndCallbacksFireOnce) {
    Sequence& s = Tweens::Sequence();
    s.AppendCallback([this] { calls.push_back("first"); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { calls.push_back("after interval"); })
        .Append(Linear(a, 1, 0.5f));
    Run(3);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FLOAT_EQ(a, 0);
    // At 0.8 s the tween, which starts at 0.5, has run 0.3 of its 0.5 s: 0.6. The last run goes
    // past the end at 1 s to show that no callback fires again.
    Run(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after interval"}));
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    Run(5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Sequencing, KilledSequenceLeavesItsChildrenWhereTheyAre) {
    Sequence& s = Tweens::Sequence();
    s.Append(Linear(a, 1, 1)).OnComplete([this] { calls.push_back("complete"); });
    Run(4);
    s.Kill();
    // Long enough for the tween to have finished, so the value still at 0.4 shows that the kill
    // stopped the child too, and without OnComplete.
    Run(10);
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Sequencing, KillingATargetKillsItsTweensInsideSequencesAtAnyDepth) {
    struct Case {
        bool complete;
        float expectedA, expectedC;
    };
    // All three tweens start at 0, so after 0.3 s each is at 0.3. A plain kill leaves a and c
    // there, a completing one moves them to 1.
    for (const Case& kill : {Case{false, 0.3f, 0.3f}, Case{true, 1, 1}}) {
        SCOPED_TRACE(kill.complete);
        a = b = c = 0;
        GameObject& target = GameObject::Create("Target");
        GameObject& other = GameObject::Create("Other");
        Sequence& inner = Tweens::Sequence();
        inner.Append(Linear(c, 1, 1).SetTarget(&target));
        Sequence& outer = Tweens::Sequence();
        outer.Append(Linear(a, 1, 1).SetTarget(&target)).Join(Linear(b, 1, 1).SetTarget(&other)).Join(inner);
        const WeakRef<Sequence> handle(&outer);
        Run(3);
        // The two are the tweens of a and c, the latter inside the nested sequence. The sequences
        // themselves are not counted, and b belongs to the other target.
        EXPECT_EQ(Tweens::Kill(&target, kill.complete), 2);
        EXPECT_NEAR(a, kill.expectedA, 1e-4f);
        EXPECT_NEAR(c, kill.expectedC, 1e-4f);
        Run(3);
        // The killed children stay where the kill left them; the rest plays on.
        EXPECT_NEAR(a, kill.expectedA, 1e-4f);
        EXPECT_NEAR(c, kill.expectedC, 1e-4f);
        EXPECT_NEAR(b, 0.6f, 1e-4f);
        EXPECT_TRUE(handle);
        // The outer sequence is still alive, but killed children are not found a second time.
        EXPECT_EQ(Tweens::Kill(&target), 0);
        Run(6);
        EXPECT_FLOAT_EQ(b, 1);
        EXPECT_FALSE(handle);
    }
}

TEST_F(Sequencing, AFinishedChildLeavesItsValueToOthers) {
    Sequence& s = Tweens::Sequence();
    s.Append(Linear(a, 1, 0.2f)).Append(Linear(b, 1, 1));
    Run(4);
    EXPECT_FLOAT_EQ(a, 1);
    a = 7;  // moved by something else once its tween is done
    // At 0.8 s the second tween has run 0.6 s. A sequence that kept writing its finished children
    // would have put a back to 1.
    Run(4);
    EXPECT_FLOAT_EQ(a, 7);
    EXPECT_NEAR(b, 0.6f, 1e-4f);
}

TEST_F(Sequencing, ACallbackMayKillItsOwnSequence) {
    struct Case {
        bool complete;
        float expectedA;
        std::vector<std::string> expectedCalls;
    };
    // A plain kill stops at once: even the next callback at the same time is skipped, and only
    // OnKill follows. A completing kill first plays the rest of the timeline in order, then calls
    // OnComplete and OnKill.
    const Case cases[] = {
        {false, 0, {"kill at 0.2", "OnKill"}},
        {true, 1, {"kill at 0.2", "at 0.2 too", "at 0.5", "OnComplete", "OnKill"}},
    };
    for (const Case& kill : cases) {
        SCOPED_TRACE(kill.complete);
        a = 0;
        calls.clear();
        Sequence& s = Tweens::Sequence();
        // The callback captures locals of this loop pass by reference, so the sequence has to be
        // over before the pass ends. The run below lasts 1 s, and the timeline 0.5 s.
        s.AppendInterval(0.2f)
            .AppendCallback([&] {
                calls.push_back("kill at 0.2");
                s.Kill(kill.complete);
            })
            .AppendCallback([this] { calls.push_back("at 0.2 too"); })
            .Append(Linear(a, 1, 0.3f))
            .AppendCallback([this] { calls.push_back("at 0.5"); })
            .OnComplete([this] { calls.push_back("OnComplete"); })
            .OnKill([this] { calls.push_back("OnKill"); });
        Run(10);
        EXPECT_FLOAT_EQ(a, kill.expectedA);
        EXPECT_EQ(calls, kill.expectedCalls);
    }
}

// A tween already placed in one sequence is refused by another with an ArgumentError, rather than
// being moved or driven by both.
TEST_F(Sequencing, ATweenJoinsOneSequenceOnly) {
    Tween& t = Linear(a, 1, 1);
    Tweens::Sequence().Append(t);
    EXPECT_THROW(Tweens::Sequence().Append(t), ArgumentError);
}

}  // namespace

}  // namespace platform::testing
