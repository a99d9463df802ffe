// The animator: when parameters, Play and CrossFade land, trigger consumption,
// transitions, clip events and the animation phase's list of animators.

#include <functional>

#include "platform/animation/AnimationSystem.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/animation/AnimationWorld.h"

namespace platform::testing {

namespace {

// One row of the landing table. The test runs act between two Steps, checks that nothing has moved
// yet, then compares state and next with what the second Step leaves.
struct LandingCase {
    const char* name;
    std::function<void(Animator&)> act;
    const char* state;       // current state after one evaluation
    const char* next;        // the state faded to, or null outside a transition
};

// Takes WithParamInterface instead of TestWithParam because AnimationWorld is already a gtest
// fixture, and TestWithParam would bring in a second Test base.
class AnimatorLanding : public AnimationWorld, public ::testing::WithParamInterface<LandingCase> {};

}  // namespace

TEST_P(AnimatorLanding, TakesEffectAtTheNextEvaluationNotAtOnce) {
    const LandingCase& c = GetParam();
    Animator& animator = MakeZombie();
    // Settles the animator in Idle first, so that whatever changes later comes from act and not
    // from the first evaluation.
    Step();
    c.act(animator);
    // Read before the next Step: a setter or Play that switched state inside the call would fail
    // here, even if the final state were right.
    EXPECT_TRUE(In(animator, "Idle")) << "seen at once";
    EXPECT_FALSE(animator.IsInTransition(0)) << "seen at once";
    Step();
    EXPECT_TRUE(In(animator, c.state));
    // Idle with next set to Walk means a fade is under way and Idle is still current. A null next
    // means the change was complete within the one frame.
    EXPECT_EQ(animator.IsInTransition(0), c.next != nullptr);
    if (c.next) {
        EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName(c.next));
    }
}

// CrossFade and the Speed condition leave Idle current with Walk as next, while Play, the trigger
// and the Dead flag arrive in their state within the frame. The lambda at the end turns each row's
// name into the test name, so names must be unique and hold only characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorLanding,
    ::testing::Values(
        LandingCase{"PlayByName", [](Animator& a) { a.Play("Attack"); }, "Attack", nullptr},
        LandingCase{"PlayByHash", [](Animator& a) { a.Play(Animator::StringToHash("Die")); }, "Die", nullptr},
        LandingCase{"PlayByFullPath", [](Animator& a) { a.Play("Base Layer.Attack"); }, "Attack", nullptr},
        LandingCase{"CrossFade", [](Animator& a) { a.CrossFade("Walk", 0.5f); }, "Idle", "Walk"},
        LandingCase{"Trigger", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack", nullptr},
        LandingCase{"AnyStateBool", [](Animator& a) { a.SetBool("Dead", true); }, "Die", nullptr},
        LandingCase{"FloatGreater", [](Animator& a) { a.SetFloat("Speed", 1.0f); }, "Idle", "Walk"},
        LandingCase{"LastPlayWins",
                    [](Animator& a) {
                        // Both requests are made before an evaluation, so the second replaces the
                        // first. Were they queued, Die would be current after the Step.
                        a.Play("Die");
                        a.Play("Attack");
                    },
                    "Attack", nullptr}),
    [](const ::testing::TestParamInfo<LandingCase>& param) { return std::string(param.param.name); });

TEST_F(AnimationWorld, TriggerSetTwiceBeforeEvaluationFiresOnce) {
    Animator& animator = MakeZombie();
    animator.SetTrigger("Attack");
    // The hash addresses the same parameter as the name, so this sets a flag that is already set
    // and does not count up a second firing.
    animator.SetTrigger(Animator::StringToHash("Attack"));
    Step();
    EXPECT_TRUE(In(animator, "Attack"));
    // GetBool on a trigger reads whether it is still pending.
    EXPECT_FALSE(animator.GetBool("Attack")) << "the transition consumed it";
    // 60 frames are 2 s and Attack takes 0.6 s, so a second Attack would have had time to send its
    // own Hit and show up in events.
    Step(60);  // through Attack, back to Idle, and long enough to re-enter if the trigger had stayed
    EXPECT_TRUE(In(animator, "Idle"));
    EXPECT_EQ(events, std::vector<std::string>{"Zombie:Hit(3)"});
}

TEST_F(AnimationWorld, TriggerPersistsUntilATransitionConsumesIt) {
    Animator& animator = MakeZombie();
    // Play and the Speed value are both pending when Step runs, so Walk is entered with the
    // condition for leaving it already false.
    animator.Play("Walk");
    animator.SetFloat("Speed", 1.0f);  // keeps Walk from fading back
    Step();
    animator.SetTrigger("Attack");  // Walk has no way to Attack
    Step(20);
    EXPECT_TRUE(In(animator, "Walk"));
    // Twenty evaluations without a usable transition leave the trigger set; it does not expire
    // with the frame.
    EXPECT_TRUE(animator.GetBool("Attack"));
    animator.SetFloat("Speed", 0.0f);  // back to Idle, where the trigger is used
    // Five frames have to cover the fade from Walk to Idle as well as the transition from Idle
    // that uses up the trigger.
    Step(5);
    EXPECT_TRUE(In(animator, "Attack"));
    EXPECT_FALSE(animator.GetBool("Attack"));
}

TEST_F(AnimationWorld, ResetTriggerClearsIt) {
    Animator& animator = MakeZombie();
    animator.SetTrigger("Attack");
    // Set and reset fall between the same two evaluations, so the transition never sees the
    // trigger.
    animator.ResetTrigger("Attack");
    Step(3);
    EXPECT_TRUE(In(animator, "Idle"));
}

TEST_F(AnimationWorld, ExitTimeReturnsWhenTheClipEnds) {
    Animator& animator = MakeZombie();
    animator.SetTrigger("Attack");
    Step();
    // 0.6 s at 1/30 s a frame: the 18th frame in Attack reaches normalized 1.
    Step(16);
    // Counting the frame that entered Attack, 17 frames have passed: 17/30 = 0.567 s, or 0.94 of
    // the clip.
    EXPECT_TRUE(In(animator, "Attack"));
    // Brings the count to 18 or 19 frames, depending on whether the entering frame is counted, so
    // the exit is reached either way.
    Step(2);
    EXPECT_TRUE(In(animator, "Idle"));
}

TEST_F(AnimationWorld, UnknownParameterIsLoggedAndReadsAsZero) {
    Animator& animator = MakeZombie();
    animator.SetFloat("Nope", 2.0f);
    // A wrong type gives the same warning as a missing name, so the message alone does not tell
    // the two apart.
    animator.SetBool("Speed", true);  // exists, but as a float
    // An unknown hash has no name to print, so the warning quotes the number itself. The read
    // yields 0 and does not throw.
    EXPECT_EQ(animator.GetInteger(12345), 0);
    EXPECT_TRUE(log.Contains("Parameter 'Nope' does not exist.", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Parameter 'Speed' does not exist.", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Parameter '12345' does not exist.", LogLevel::Warning));
    EXPECT_EQ(animator.GetInteger("Variant"), 2) << "the controller's default";
}

TEST_F(AnimationWorld, DisabledAnimatorKeepsItsParametersAndDoesNotAdvance) {
    Animator& animator = MakeZombie();
    animator.SetFloat("Speed", 0.5f);
    animator.SetInteger("Variant", 7);
    // Disabled before its first Step, so the Speed set above has not yet been looked at by a
    // transition.
    animator.SetEnabled(false);
    Step(10);
    EXPECT_TRUE(In(animator, "Idle"));
    // Exact comparison is right here: no time at all may have been added, not even a small amount.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Variant"), 7);
    Step();
    // The Speed stored before disabling starts the fade in the first frame after enabling.
    EXPECT_TRUE(animator.IsInTransition(0));
}

TEST_F(AnimationWorld, StateInfoReportsTagsTimeAndClip) {
    Animator& animator = MakeZombie();
    // The arguments are the state, the layer and the normalized start time, so Walk begins halfway
    // through.
    animator.Play("Walk", 0, 0.5f);
    animator.SetFloat("Speed", 1.0f);
    Step();
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsTag("Moving"));
    EXPECT_FALSE(info.IsTag("Calm"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.9f);
    // The frame that carries out Play also advances the clip: 0.5 + 0.0333 / 0.9 = 0.537.
    EXPECT_NEAR(info.normalizedTime, 0.5f + (1.0f / 30.0f) / 0.9f, 1e-5);
    auto clips = animator.GetCurrentAnimatorClipInfo(0);
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "Walk");
}

TEST_F(AnimationWorld, UnscaledUpdateModeIgnoresTheTimeScale) {
    Animator& scaled = MakeZombie("Scaled");
    Animator& unscaled = MakeZombie("Unscaled");
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    // With a scale of 0 the scaled animator gets frames of length 0, while the unscaled one still
    // moves by the full frame time.
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_GT(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

namespace {

// Joins times copies of block in order: {"a", "b"} with 2 gives a, b, a, b, and 0 gives an empty
// list.
std::vector<std::string> Repeat(std::vector<std::string> block, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
    return out;
}

// One row of the event table. events is the exact sequence expected, receivers interleaved, and
// armourHits is counted apart because Armour keeps a counter and writes nothing to that list.
struct EventCase {
    const char* name;
    std::function<void(Animator&)> act;
    int frames;
    std::vector<std::string> events;
    int armourHits;
};

class AnimatorEvents : public AnimationWorld, public ::testing::WithParamInterface<EventCase> {};

}  // namespace

TEST_P(AnimatorEvents, ReachEveryComponentWithThatMethodName) {
    const EventCase& c = GetParam();
    Animator& animator = MakeZombie();
    auto& second = animator.GetGameObject().AddComponent<EventReceiver>();
    // Both receivers write to the one vector, so the comparison also fixes their order: Zombie
    // before Second for each event.
    second.out = &events;
    second.label = "Second";
    second.SetEnabled(false);  // disabled receivers are reached too
    auto& armour = animator.GetGameObject().AddComponent<Armour>();
    c.act(animator);
    Step(c.frames);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(armour.hits, c.armourHits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEvents,
    ::testing::Values(
        EventCase{"AttackHitWithItsArgument", [](Animator& a) { a.SetTrigger("Attack"); }, 30,
                  {"Zombie:Hit(3)", "Second:Hit(3)"}, 1},
        // 2 s of a 0.9 s loop with Step at 0.3: at 0.3 and 1.2.
        EventCase{"LoopSendsEachWrap",
                  [](Animator& a) {
                      a.Play("Walk");
                      // Without this Walk would fade back to Idle and the later wraps would be
                      // missing.
                      a.SetFloat("Speed", 1.0f);
                  },
                  60,
                  {"Zombie:Step", "Second:Step", "Zombie:Step", "Second:Step"}, 0},
        // 9 s inside two frames: every one of the ten wraps is sent.
        EventCase{"WrapsInsideOneFrame",
                  [](Animator& a) {
                      a.Play("Walk");
                      a.SetFloat("Speed", 1.0f);
                      // 4.5 s over a 0.9 s loop is five wraps a frame, so an animator that checked
                      // for one wrap per frame would send 2 events instead of 10.
                      a.speed = 135.0f;  // 4.5 s a frame
                  },
                  2, Repeat({"Zombie:Step", "Second:Step"}, 10), 0},
        // An event at the end of a clip that does not loop arrives once.
        EventCase{"EventAtTheClipEnd", [](Animator& a) { a.SetBool("Dead", true); }, 90,
                  {"Zombie:EndHide", "Second:EndHide"}, 0},
        EventCase{"NoneWhileIdle", [](Animator&) {}, 60, {}, 0}),
    [](const ::testing::TestParamInfo<EventCase>& param) { return std::string(param.param.name); });

namespace {

// Destroys its victim at once when it receives "Hit".
class Destroyer : public Behaviour {
    HF_TYPE_BODY(Destroyer)
public:
    // Weak, since the victim may be gone by the time Hit arrives.
    WeakRef<GameObject> victim;
    void Hit() {
        // The object goes during the event call, while the animation phase is still walking its
        // list.
        if (GameObject* go = victim.Get()) DestroyImmediate(*go);
    }
};
HF_TYPE(Destroyer, "Tests.Animation.Destroyer", HF_BASES(Behaviour))

}  // namespace

TEST_F(AnimationWorld, AnimatorDestroyedWhileThePhaseRunsIsNeverReachedAgain) {
    // Clip events find receivers by method name, so Destroyer's Hit has to be registered under
    // that name before the Attack clips reach their event.
    ComponentRegistry::RegisterMessage<Destroyer>("Hit", &Destroyer::Hit);
    // The first zombie's Hit destroys the second one (later in the list), the
    // second's would destroy the third; the third destroys its own object.
    Animator& first = MakeZombie("First");
    Animator& second = MakeZombie("Second");
    Animator& third = MakeZombie("Third");
    first.GetGameObject().AddComponent<Destroyer>().victim = &second.GetGameObject();
    second.GetGameObject().AddComponent<Destroyer>().victim = &third.GetGameObject();
    // Its own object, so the component is destroyed while its Hit is still running.
    third.GetGameObject().AddComponent<Destroyer>().victim = &third.GetGameObject();
    auto* system = AnimationSystem::Current();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Count(), 3u);
    for (Animator* a : {&first, &second, &third}) a->SetTrigger("Attack");
    // Asks whether the object survived without touching a reference that might dangle.
    WeakRef<GameObject> firstObject(&first.GetGameObject());
    Step(30);
    // First logs and destroys Second before Second's turn, so there is no Second:Hit and Third is
    // spared. Third then logs through its receiver before its Destroyer removes it.
    EXPECT_EQ(events, (std::vector<std::string>{"First:Hit(3)", "Third:Hit(3)"}));
    EXPECT_TRUE(firstObject);
    // From here second and third refer to destroyed objects and must not be used.
    EXPECT_EQ(system->Count(), 1u);
    EXPECT_TRUE(In(first, "Idle"));
}

TEST_F(AnimationWorld, ControllerSwapResetsParametersAndState) {
    Animator& animator = MakeZombie();
    animator.SetInteger("Variant", 9);
    animator.Play("Walk");
    Step();
    animator.controller = nullptr;  // as a scene file or a tool sets it
    // Seen without a Step: the parameters follow the field as soon as they are asked for.
    EXPECT_EQ(animator.ParameterCount(), 0);
    // An evaluation without a controller has to pass without harm.
    Step();
    animator.controller = &Zombie();
    // The same controller comes back, yet the 9 set earlier is gone and the default 2 is in place,
    // again before any Step.
    EXPECT_EQ(animator.GetInteger("Variant"), 2);
    EXPECT_TRUE(In(animator, "Idle"));
}

}  // namespace platform::testing
