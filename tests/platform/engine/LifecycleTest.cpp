// Callback order of objects woken together, updates, deactivation and destruction.

#include <functional>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// The object is made as a root and then attached, so it takes on the parent's inactive state
// before the caller adds a probe to it. In the batch cases below that keeps Awake from running
// until the root is activated.
GameObject& Child(const std::string& name, GameObject& parent) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform());
    return go;
}

// Destroys its victim from its first Update.
class Destroyer : public Probe {
public:
    // Cleared after the first use, so Destroy is called for it once however many frames run.
    GameObject* victim = nullptr;
    void Update() override {
        Probe::Update();
        // Destroy flags the object and leaves it in place until the flush at the end of the frame,
        // so the reference stays valid for the rest of this Update.
        if (victim) Destroy(*victim);
        victim = nullptr;
    }
};

// One row of the table below: a hierarchy, the number of frames to run it and the exact call log
// that must result.
struct BatchCase {
    std::string name;
    // Builds the objects under an inactive root; the test then activates the root.
    std::function<void(GameObject& root, CallRecord&)> build;
    // Frames run after the activation. Awake and OnEnable come with the activation itself, Start
    // and the updates need at least one frame.
    int frames;
    Calls expected;
};

class BatchOrder : public TestWorld, public ::testing::WithParamInterface<BatchCase> {};

// Compares the complete log, so an extra callback fails the test just as a missing or misplaced
// one does.
TEST_P(BatchOrder, CallbacksArriveInOrder) {
    GameObject& root = GameObject::Create("Root");
    // Must come before build. A probe added under an active root would wake on the spot, and the
    // log would show the order of adding, not that of a batch.
    root.SetActive(false);
    GetParam().build(root, record);
    EXPECT_TRUE(record.calls.empty()) << "nothing wakes while the root is inactive";
    root.SetActive(true);
    Step(GetParam().frames);
    EXPECT_EQ(record.calls, GetParam().expected);
}

// The last argument names each test after its case, so case names must be unique and hold nothing
// but letters and digits. The logs show the phases: Awake and OnEnable run as a pair per object,
// parent before child, then Start for the whole batch, then Update, then LateUpdate. The first
// frame has no FixedUpdate; in the second it comes ahead of Update.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, BatchOrder,
    ::testing::Values(BatchCase{"WakesAndEnablesAllBeforeAnyStart",
                                [](GameObject& root, CallRecord& r) {
                                    // The probe's label is the object's name when none is passed,
                                    // which is why the expected calls begin with Root, A and B.
                                    AddProbe(root, r);
                                    AddProbe(Child("A", root), r);
                                    AddProbe(Child("B", root), r);
                                },
                                1,
                                {"Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                 "Root.Start", "A.Start", "B.Start", "Root.Update", "A.Update", "B.Update",
                                 "Root.LateUpdate", "A.LateUpdate", "B.LateUpdate"}},
                      BatchCase{"InactiveChildSubtreeIsSkipped",
                                [](GameObject& root, CallRecord& r) {
                                    GameObject& a = Child("A", root);
                                    AddProbe(a, r);
                                    AddProbe(Child("C", a), r);
                                    // A is switched off in its own right, so activating the root
                                    // leaves both A and its child C asleep. The root carries no
                                    // probe here, and B is left as the sole source of calls.
                                    a.SetActive(false);
                                    AddProbe(Child("B", root), r);
                                },
                                1,
                                {"B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.LateUpdate"}},
                      BatchCase{"DisabledComponentWakesButNeverEnables",
                                [](GameObject& root, CallRecord& r) {
                                    // Awake depends on the object being active, while OnEnable,
                                    // Start and the updates also need the component enabled. Root
                                    // therefore logs Root.Awake and nothing more.
                                    AddProbe(root, r).SetEnabled(false);
                                    AddProbe(Child("A", root), r);
                                },
                                1,
                                {"Root.Awake", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
                      BatchCase{"DestroyedDuringUpdateGetsOnlyTheFlush",
                                [](GameObject& root, CallRecord& r) {
                                    // A comes before B in the hierarchy, so its Update runs first
                                    // and B is flagged before its own turn. B has already had
                                    // Start, because that phase finishes before the first Update,
                                    // and it leaves with OnDisable and OnDestroy after
                                    // A.LateUpdate.
                                    auto& killer = AddProbe<Destroyer>(Child("A", root), r);
                                    GameObject& b = Child("B", root);
                                    AddProbe(b, r);
                                    killer.victim = &b;
                                },
                                1,
                                {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update",
                                 "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}},
                      BatchCase{"SecondFrameRunsFixedThenUpdates",
                                [](GameObject& root, CallRecord& r) { AddProbe(root, r); },
                                2,
                                {"Root.Awake", "Root.OnEnable", "Root.Start", "Root.Update", "Root.LateUpdate",
                                 "Root.FixedUpdate", "Root.Update", "Root.LateUpdate"}}),
    [](const auto& testCase) { return testCase.param.name; });

// A type declared to run first in every batch.
class CoreProbe : public Probe {
    HF_TYPE_BODY(CoreProbe)
};
// The order belongs to the type, so it holds for each instance wherever it sits in the hierarchy.
// A plain Probe falls between this -100 and the 50 of LateProbe.
HF_TYPE(CoreProbe, "Tests.Engine.CoreProbe", HF_BASES(Probe), .executionOrder = -100)

class LateProbe : public Probe {
    HF_TYPE_BODY(LateProbe)
};
HF_TYPE(LateProbe, "Tests.Engine.LateProbe", HF_BASES(Probe), .executionOrder = 50)

using ExecutionOrder = TestWorld;

// The probes are placed so that hierarchy order would give late, plain, core. The expected order
// is the exact reverse, which proves that the execution order outranks the position in the tree.
TEST_F(ExecutionOrder, LowerOrderWakesStartsAndUpdatesFirst) {
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    AddProbe<LateProbe>(root, record, "late");
    AddProbe(Child("A", root), record, "plain");
    AddProbe<CoreProbe>(Child("B", root), record, "core");
    root.SetActive(true);
    Step();
    EXPECT_EQ(record.With("Awake"), (Calls{"core.Awake", "plain.Awake", "late.Awake"}));
    EXPECT_EQ(record.With("Start"), (Calls{"core.Start", "plain.Start", "late.Start"}));
    // The leading dot keeps FixedUpdate and LateUpdate out of the selection, since neither has a
    // dot right before Update.
    EXPECT_EQ(record.With(".Update"), (Calls{"core.Update", "plain.Update", "late.Update"}));
}

using Destruction = TestWorld;

// Follows one object through the gap between Destroy and the flush, and then past it.
TEST_F(Destruction, TakesEffectAtTheEndOfTheFrame) {
    GameObject& go = GameObject::Create("Doomed");
    AddProbe(go, record);
    WeakRef<GameObject> handle(go);
    Step();
    Destroy(go);
    EXPECT_EQ(GameObject::Find("Doomed"), &go) << "still findable until the flush";
    // The weak reference follows the object's existence, not the flag: it still resolves while
    // IsDestroyed already reports true, and turns null at the flush.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(IsDestroyed(&go));
    // Drops the calls of the first frame, so that the log holds just what the flagged object
    // receives.
    record.Clear();
    Step();
    EXPECT_EQ(record.calls, (Calls{"Doomed.OnDisable", "Doomed.OnDestroy"})) << "no Update once flagged";
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

// The probe is added without a record, as the test looks at references alone. Destroying the
// parent must take the child and the child's component in the same flush.
TEST_F(Destruction, WeakRefsToASubtreeDieTogether) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = Child("Child", parent);
    auto& probe = child.AddComponent<Probe>();
    WeakRef<GameObject> childRef(child);
    WeakRef<Probe> probeRef(probe);
    Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
}

// A step lasts a thirtieth of a second. Two steps leave the 0.1 s delay unfinished, ten more at
// scale 0 add nothing, and the third step at scale 1 completes it.
TEST_F(Destruction, DelayedDestroyCountsScaledSeconds) {
    GameObject& go = GameObject::Create("Later");
    WeakRef<GameObject> handle(go);
    Destroy(go, 0.1f);
    Step(2);  // 0.067 s
    EXPECT_TRUE(handle);
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_TRUE(handle) << "no scaled time passes at time scale 0";
    Time::SetTimeScale(1);
    Step(1);  // 0.1 s
    EXPECT_FALSE(handle);
}

TEST_F(Destruction, ImmediateRunsTheWholeTeardownAtOnce) {
    GameObject& go = GameObject::Create("Now");
    AddProbe(go, record);
    WeakRef<GameObject> handle(go);
    // Removes the Awake and OnEnable that AddProbe caused on the active object.
    record.Clear();
    // The object is gone when this returns, so go must not be used below; the weak handle is what
    // can still be asked. The closing Step runs a frame with the object already removed.
    DestroyImmediate(go);
    EXPECT_EQ(record.calls, (Calls{"Now.OnDisable", "Now.OnDestroy"}));
    EXPECT_FALSE(handle);
    Step();
}

TEST_F(Destruction, OnDestroyNeedsAPriorWake) {
    GameObject& go = GameObject::Create("Sleeper");
    // Has to precede AddProbe, or the probe would wake at once. Having never woken, it gets
    // neither OnDisable nor OnDestroy at the flush.
    go.SetActive(false);
    AddProbe(go, record);
    Destroy(go);
    Step();
    EXPECT_TRUE(record.calls.empty());
}

TEST_F(Destruction, DestroyingAComponentKeepsTheObject) {
    GameObject& go = GameObject::Create("Keeper");
    auto& probe = AddProbe(go, record);
    Step();
    // The overload for a component flags the probe alone. Its reference dangles after the next
    // Step, so the check asks the object instead.
    Destroy(probe);
    Step();
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), &go);
}

TEST_F(Destruction, DestroyingATransformIsRefused) {
    // Announced before the call that reports it. The refusal is logged and not thrown, so the test
    // runs on and finds the object intact.
    ExpectError("Destroying the transform component is not allowed");
    GameObject& go = GameObject::Create("Solid");
    Destroy(go.GetTransform());
    Step();
    EXPECT_EQ(GameObject::Find("Solid"), &go);
}

// Removes an object from the middle of the list being walked: the loop must pass over B, which is
// already gone, and still reach C.
TEST_F(Destruction, ImmediateDuringTheUpdatesSkipsTheVictim) {
    struct Eraser : Probe {
        GameObject* victim = nullptr;
        void Update() override {
            Probe::Update();
            if (victim) DestroyImmediate(*victim);
            victim = nullptr;
        }
    };
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& c = GameObject::Create("C");
    auto& eraser = AddProbe<Eraser>(a, record);
    AddProbe(b, record);
    AddProbe(c, record);
    // Lets the three probes start and update once, so that B is a regular member of the update
    // loop before A erases it.
    Step();
    eraser.victim = &b;
    record.Clear();
    Step();
    EXPECT_EQ(record.With(".Update"), (Calls{"A.Update", "C.Update"}));
    EXPECT_EQ(record.With("OnD"), (Calls{"B.OnDisable", "B.OnDestroy"}));
    Step();
    // Two frames have run since the log was cleared, with A and C updating in both: 2 x 2 = 4.
    EXPECT_EQ(record.With(".Update").size(), 4u);
}

// Second is flagged while the flush is already under way. One Step must be enough to finish it, so
// the flush has to pick up objects added during its own run.
TEST_F(Destruction, DestroyFromOnDestroyJoinsTheSameFlush) {
    struct Chain : Probe {
        GameObject* next = nullptr;
        void OnDestroy() override {
            Probe::OnDestroy();
            if (next) Destroy(*next);
        }
    };
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    AddProbe<Chain>(first, record).next = &second;
    AddProbe(second, record);
    WeakRef<GameObject> secondRef(second);
    Destroy(first);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(record.With("OnDestroy"), (Calls{"First.OnDestroy", "Second.OnDestroy"}));
}

using Activation = TestWorld;

TEST_F(Activation, PropagatesInPreOrderAndIgnoresRepeats) {
    GameObject& root = GameObject::Create("Root");
    AddProbe(root, record);
    AddProbe(Child("A", root), record);
    Step();
    record.Clear();
    root.SetActive(false);
    // The repeated call changes no state and so must log nothing; a second pair of OnDisable calls
    // would fail the comparison.
    root.SetActive(false);
    EXPECT_EQ(record.calls, (Calls{"Root.OnDisable", "A.OnDisable"}));
    record.Clear();
    root.SetActive(true);
    EXPECT_EQ(record.calls, (Calls{"Root.OnEnable", "A.OnEnable"})) << "already woken: no second Awake";
}

TEST_F(Activation, EnabledDuringStartStartsInTheSamePhase) {
    struct Enabler : Probe {
        Probe* other = nullptr;
        void Start() override {
            Probe::Start();
            // Runs in the middle of the start phase. The newly enabled probe must get its Start in
            // this same phase, not a frame later.
            other->SetEnabled(true);
        }
    };
    GameObject& go = GameObject::Create("Go");
    auto& enabler = AddProbe<Enabler>(go, record, "first");
    auto& other = AddProbe(go, record, "second");
    // Both probes woke when they were added. Disabling this one before the first Step keeps its
    // Start pending, and clearing the log below hides the calls made so far.
    other.SetEnabled(false);
    enabler.other = &other;
    record.Clear();
    Step();
    EXPECT_EQ(record.With("Start"), (Calls{"first.Start", "second.Start"}));
    EXPECT_EQ(record.With("Update").front(), "first.Update");
}

// There is no Step here: Awake and OnEnable have run by the time AddProbe returns, while Start is
// still to come.
TEST_F(Activation, AComponentAddedToAnActiveObjectWakesAtOnce) {
    GameObject& go = GameObject::Create("Go");
    AddProbe(go, record);
    EXPECT_EQ(record.calls, (Calls{"Go.Awake", "Go.OnEnable"}));
}

}  // namespace
}  // namespace platform::testing
