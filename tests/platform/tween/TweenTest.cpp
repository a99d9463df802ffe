// Tweens in the engine's frame: the default ease, delays and the start value,
// loops and yoyo, kills with and without completion, kill by target, destroyed
// targets, and the transform shortcuts.

#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

// Runs tweens through the engine's frames and checks both the values they write and the order of
// the callbacks they call. The fixture's tween reads and writes one float, callbacks append names
// to a shared list, and frames of fixed length turn a frame count into an exact time. The kill and
// loop suites derive from the same fixture and run it over tables of cases. The transform tests
// animate objects created in the world and read their positions, scales and angles after the
// frames.
class Tweening : public TestWorld {
protected:
    float value = 0;
    std::vector<std::string> calls;

    // The tween reaches the member through the getter and setter, so a test can change the value
    // while the tween waits. The returned reference lets settings be chained before the first
    // frame.
    Tween& ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Frames of 0.1 s, so that times in the tests are exact tenths.
    void Run(int frames) { engine.StepFrames(frames, 0.1f); }
};

TEST_F(Tweening, DefaultEaseIsOutQuad) {
    Tween& tween = ValueTo(10, 1);
    EXPECT_EQ(tween.GetEase(), Ease::OutQuad);
    Run(5);
    EXPECT_NEAR(value, 7.5f, 1e-4f);  // OutQuad(0.5) = 0.75
    Run(5);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(Tweening, ReadsItsStartValueAfterTheDelay) {
    ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(2);
    value = 4;  // changed during the delay: the tween starts from here
    Run(3);
    // The delay is over after 0.5 s; these frames are half of the tween, giving 4 + 6 * 0.5 = 7. A
    // start value read at creation would give 5.
    Run(5);
    EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-4f);
}

TEST_F(Tweening, ZeroDurationCompletesAtTheFirstUpdate) {
    // The callback is attached after the tween is made, so completion has to wait for a frame even
    // with no duration.
    ValueTo(3, 0).OnComplete([this] { calls.push_back("complete"); });
    Run(1);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

struct KillCase {
    std::string name;
    bool complete;
    float expectedValue;
    std::vector<std::string> expectedCalls;
};

class Killing : public Tweening, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Killing, LeavesOrCompletesTheValue) {
    const KillCase& c = GetParam();
    Tween& tween = ValueTo(10, 1).SetEase(Ease::Linear);
    tween.OnComplete([this] { calls.push_back("complete"); }).OnKill([this] { calls.push_back("kill"); });
    Run(3);
    tween.Kill(c.complete);
    EXPECT_FALSE(tween.IsActive());
    // Long enough for a living tween to reach 10, so a value still at 3 shows that the kill
    // stopped it.
    Run(10);
    EXPECT_NEAR(value, c.expectedValue, 1e-4f);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Kill, Killing,
                         ::testing::Values(KillCase{"WithoutCompletion", false, 3, {"kill"}},
                                           KillCase{"WithCompletion", true, 10, {"complete", "kill"}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(Tweening, CompleteRunsOnCompleteBeforeOnKill) {
    ValueTo(1, 0.2f)
        .OnComplete([this] { calls.push_back("complete"); })
        .OnKill([this] { calls.push_back("kill"); });
    // The tween ends in the second frame; the third shows that neither callback runs twice.
    Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

struct LoopCase {
    std::string name;
    LoopType type;
    std::vector<float> expected;  // at 0.5, 1.2, 1.5, 2.5 and 3.5 s
};

class Looping : public Tweening, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Looping, FollowsTheLoopType) {
    const LoopCase& c = GetParam();
    ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(3, c.type);
    // Steps between the samples, adding up to 5, 12, 15, 25 and 35 frames. At 1.2 s the second
    // loop is 0.2 in: Restart gives 2, Yoyo runs back to 10 - 2 = 8, Incremental goes on to 10 + 2
    // = 12.
    const std::vector<int> frames{5, 7, 3, 10, 10};
    ASSERT_EQ(frames.size(), c.expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Run(frames[i]);
        EXPECT_NEAR(value, c.expected[i], 1e-3f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, Looping,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, {5, 2, 5, 5, 10}},
                                           LoopCase{"Yoyo", LoopType::Yoyo, {5, 8, 5, 5, 10}},
                                           LoopCase{"Incremental", LoopType::Incremental, {5, 12, 15, 25, 30}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(Tweening, InfiniteLoopsKeepPlaying) {
    Tween& tween = ValueTo(10, 0.5f).SetLoops(-1);
    Run(50);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(Tweening, CompletingAnEndlessTweenEndsTheLoopItIsIn) {
    struct Case {
        LoopType type;
        int frames;  // of 0.1 s, into loops of 1 s
        float expected;
    };
    // After 13 frames the second loop is running, which for Yoyo heads back to 0; after 24 the
    // third runs forward again, to 10.
    for (const Case& c : {Case{LoopType::Restart, 13, 10}, Case{LoopType::Yoyo, 13, 0}, Case{LoopType::Yoyo, 24, 10}}) {
        SCOPED_TRACE(c.frames);
        // A tween takes its start from the getter, so the 10 left by the first case would
        // otherwise be the start of the next.
        value = 0;
        Tween& tween = ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, c.type);
        Run(c.frames);
        tween.Complete();
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_TRUE(tween.IsComplete());
        Run(3);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST_F(Tweening, UnscaledTweensIgnoreTheTimeScale) {
    engine.GetTime().SetTimeScale(0);
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    // Opts this tween out of the time scale; with a scale of 0 the other one never leaves its
    // start.
    ValueTo(1, 0.5f).SetUpdate(true);
    Run(6);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(Tweening, KillByTargetCountsAndStopsOnlyThatTarget) {
    auto& a = GameObject::Create("A").GetTransform();
    auto& b = GameObject::Create("B").GetTransform();
    Tweens::Move(a, Vector3(10, 0, 0), 1);
    Tweens::Scale(a, 2.0f, 1);
    Tweens::Move(b, Vector3(10, 0, 0), 1);
    Run(2);
    // Move and Scale both have this transform as their target, hence 2; a second kill finds
    // nothing left to count.
    EXPECT_EQ(Tweens::Kill(&a), 2);
    const Vector3 frozen = a.Position();
    Run(10);
    EXPECT_EQ(a.Position(), frozen);
    EXPECT_EQ(b.Position(), Vector3(10, 0, 0));
    EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(Tweening, DestroyedTargetKillsItsTweenSilently) {
    auto& go = GameObject::Create("Moving");
    // Held weakly because the tween goes away with its target; a plain reference could not be
    // tested afterwards.
    WeakRef<Tween> tween(&Tweens::Move(go.GetTransform(), Vector3(5, 0, 0), 1)
                              .OnComplete([this] { calls.push_back("complete"); })
                              .OnKill([this] { calls.push_back("kill"); }));
    Run(2);
    Destroy(go);
    Run(3);
    EXPECT_FALSE(tween);  // destroyed with its entry
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(TweenManager::Current().PlayingCount(), 0);
}

TEST_F(Tweening, AKillFromACallbackTakesEffectAtOnce) {
    Tween* second = nullptr;
    // Captures the pointer by reference, since the second tween is made only after this callback.
    // The kill comes in the first frame, and a single update of the second tween would already
    // move its value off 0.
    ValueTo(1, 0.1f).OnComplete([&] { second->Kill(); });
    float other = 0;
    second = &Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    Run(5);
    EXPECT_FLOAT_EQ(other, 0);
}

TEST_F(Tweening, PunchAndShakeEndAtTheStartValue) {
    auto& t = GameObject::Create("Shaken").GetTransform();
    t.SetLocalPosition(Vector3(1, 2, 3));
    Tweens::PunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f);
    Tweens::ShakePosition(t, 0.5f, 2);
    engine.StepFrames(1, 0.025f);  // a quarter of the first swing
    // 0.025 s of 0.5 s leaves 0.95 of the strength, and a quarter swing is its peak: 1 + 0.5 *
    // 0.95 = 1.475.
    EXPECT_NEAR(t.LocalScale().x, 1 + 0.5f * 0.95f, 1e-3f);
    EXPECT_NE(t.LocalPosition(), Vector3(1, 2, 3));
    Run(5);
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
}

// A strength per axis keeps an axis of 0 still: a node shaken on x and z
// never leaves its height, nor turns about y.
TEST_F(Tweening, AShakeWithAStrengthPerAxisKeepsAZeroAxisStill) {
    auto& moved = GameObject::Create("Stone").GetTransform();
    auto& turned = GameObject::Create("Pine").GetTransform();
    moved.SetLocalPosition(Vector3(1, 2, 3));
    Tweens::ShakePosition(moved, 0.5f, Vector3(0.03f, 0, 0.03f));
    Tweens::ShakeRotation(turned, 0.5f, Vector3(0.5f, 0, 0.5f));
    // Gathered over all frames, as a single sample may happen to lie at the start value.
    bool movedOnTheFloor = false;
    bool turnedAboutXOrZ = false;
    // 20 frames of 0.02 s make 0.4 s, so each sample falls within the shake's 0.5 s.
    for (int frame = 0; frame < 20; ++frame) {
        engine.StepFrames(1, 0.02f);
        EXPECT_FLOAT_EQ(moved.LocalPosition().y, 2);
        // The remainder takes an angle just below 360 to one just below 0, so wrapping round does
        // not count as a turn.
        EXPECT_NEAR(std::remainder(turned.LocalEulerAngles().y, 360.0f), 0, 1e-3f);
        movedOnTheFloor = movedOnTheFloor || moved.LocalPosition().x != 1 || moved.LocalPosition().z != 3;
        turnedAboutXOrZ = turnedAboutXOrZ || turned.LocalEulerAngles() != Vector3::Zero();
    }
    EXPECT_TRUE(movedOnTheFloor);
    EXPECT_TRUE(turnedAboutXOrZ);
    Run(5);
    EXPECT_EQ(moved.LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(Tweening, JumpArcsAndLandsOnTheEnd) {
    auto& t = GameObject::Create("Jumper").GetTransform();
    Tweens::Jump(t, Vector3(4, 0, 0), 2, 1, 1);
    Run(5);
    // Halfway through the single jump the arc is at its full height of 2. x is at half of 4, not
    // at the 3 that OutQuad would give.
    EXPECT_NEAR(t.Position().y, 2, 1e-3f);
    EXPECT_NEAR(t.Position().x, 2, 1e-3f);
    Run(5);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
}

}  // namespace

}  // namespace platform::testing
