/*
 * Checks which overlapping colliders send trigger events, in what order, and when those events
 * stop. Each test places boxes, attaches probes that write their callbacks into the fixture's
 * shared call record, steps the physics and compares the record with the expected text, such as
 * "zone.Enter(Mover)". Since the whole list is compared in most tests, an extra, missing or
 * reordered event fails them. The later tests remove a collider between steps or from inside a
 * callback, where the world must drop its pairs without reporting on an object that is gone.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace platform::testing {
namespace {

struct PairCase {
    const char* name;
    bool aTrigger;
    BodyKind aBody;
    bool bTrigger;
    BodyKind bBody;
    bool fires;
};

class TriggerPairTest : public PhysicsTestWorld, public ::testing::WithParamInterface<PairCase> {};

// A pair fires only with a trigger on one side and a rigidbody on one side.
TEST_P(TriggerPairTest, PairRules) {
    const PairCase& c = GetParam();
    // Unit boxes 0.5 apart overlap by half their width, so the cases differ only in trigger flags
    // and body kinds, not in geometry.
    auto& a = Box("A", Vector3(0, 0, 0), Vector3::One(), c.aTrigger, c.aBody);
    auto& b = Box("B", Vector3(0.5f, 0, 0), Vector3::One(), c.bTrigger, c.bBody);
    Probe(a, "a");
    Probe(b, "b");
    StepPhysics();
    if (c.fires) {
        EXPECT_EQ(record.calls, (std::vector<std::string>{"a.Enter(B)", "b.Enter(A)"}));
    } else {
        // googletest evaluates the streamed message only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(record.calls.empty()) << record.calls.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairTest,
    ::testing::Values(PairCase{"TriggerAndStaticNoBody", true, BodyKind::None, false, BodyKind::None, false},
                      PairCase{"TwoSolidsWithBodies", false, BodyKind::Dynamic, false, BodyKind::Kinematic, false},
                      PairCase{"TriggerAndKinematicBody", true, BodyKind::None, false, BodyKind::Kinematic, true},
                      PairCase{"TriggerAndDynamicBody", true, BodyKind::None, false, BodyKind::Dynamic, true},
                      PairCase{"TriggerWithBodyAndStatic", true, BodyKind::Kinematic, false, BodyKind::None, true},
                      PairCase{"TwoTriggersOneBody", true, BodyKind::Kinematic, true, BodyKind::None, true},
                      PairCase{"TwoTriggersNoBody", true, BodyKind::None, true, BodyKind::None, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class TriggerTest : public PhysicsTestWorld {};

TEST_F(TriggerTest, EnterStayExitFollowTheOverlap) {
    auto& zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), true);
    auto& mover = Box("Mover", Vector3(5, 0, 0), Vector3::One(), false, BodyKind::Kinematic);
    Probe(zone, "zone");
    // The mover starts at x = 4.5 and the zone ends at x = 1, so this step must record nothing.
    StepPhysics();
    mover.GetTransform().SetPosition(Vector3(0.5f, 0, 0));
    // The first of the two steps gives Enter and the second Stay. After the move back, the first
    // step gives Exit and the second must stay silent.
    StepPhysics(2);
    mover.GetTransform().SetPosition(Vector3(5, 0, 0));
    StepPhysics(2);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"zone.Enter(Mover)", "zone.Stay(Mover)", "zone.Exit(Mover)"}));
}

TEST_F(TriggerTest, RigidbodyOnAParentCounts) {
    auto& zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), true);
    GameObject& parent = GameObject::Create("Parent");
    AddBody(parent, BodyKind::Kinematic);
    auto& child = Box("Child", Vector3(0.5f, 0, 0));
    child.GetTransform().SetParent(&parent.GetTransform());
    Probe(zone, "zone");
    StepPhysics();
    EXPECT_EQ(record.calls, (std::vector<std::string>{"zone.Enter(Child)"}));
    // The child has no body of its own; the kinematic body on its parent is what lets the pair
    // fire, yet the event names the child's collider.
    EXPECT_EQ(child.AttachedRigidbody(), parent.GetComponent<Rigidbody>());
}

TEST_F(TriggerTest, CollidersOfOneBodyDoNotTriggerEachOther) {
    auto& hull = Box("Hull", Vector3::Zero(), Vector3::One(), false, BodyKind::Dynamic);
    auto& sensor = Box("Sensor", Vector3::Zero(), Vector3(2, 2, 2), true);
    sensor.GetTransform().SetParent(&hull.GetTransform());
    Probe(sensor, "sensor");
    // On x the sensor spans -1 to 1, the hull -0.5 to 0.5, and the crate begins at 0.7. The crate
    // has no body, so the pair fires through the hull's body, which the sensor shares as its
    // child.
    Box("Crate", Vector3(1.2f, 0, 0));  // touches the sensor, not the hull
    StepPhysics(2);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"sensor.Enter(Crate)", "sensor.Stay(Crate)"}));
    EXPECT_EQ(hull.GetTransform().Position(), Vector3::Zero());  // its own sensor does not push it
}

TEST_F(TriggerTest, DisabledBehavioursStillReceiveEvents) {
    auto& zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), true);
    Box("Body", Vector3::Zero(), Vector3::One(), false, BodyKind::Kinematic);
    // The probe is what gets disabled, not the zone's collider, which stays in the world and keeps
    // its pairs.
    Probe(zone, "zone").SetEnabled(false);
    StepPhysics();
    EXPECT_EQ(record.calls, (std::vector<std::string>{"zone.Enter(Body)"}));
}

struct DropCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the case list capture nothing.
    void (*drop)(Collider&);
};

class TriggerDropTest : public PhysicsTestWorld, public ::testing::WithParamInterface<DropCase> {};

// Disabling, deactivating or destroying a collider inside a trigger ends the
// pair with no exit, on both sides; the world goes on without the collider.
TEST_P(TriggerDropTest, DroppedColliderSendsNoExit) {
    auto& zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), true);
    auto& body = Box("Body", Vector3::Zero(), Vector3::One(), false, BodyKind::Kinematic);
    Probe(zone, "zone");
    Probe(body, "body");
    StepPhysics();
    // Forgets the Enter calls of the first step, so whatever is recorded from here on comes after
    // the drop.
    record.Clear();
    GetParam().drop(body);
    StepPhysics(3);
    EXPECT_TRUE(record.With("Exit").empty());
    EXPECT_TRUE(record.With("Stay").empty());
    // The ray also crosses the zone, whose top is at y = 1. Ignoring triggers leaves the body,
    // with its top at 0.5, as the one thing it could hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::Down(), nullptr, 10, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerDropTest,
    ::testing::Values(DropCase{"Disabled", [](Collider& c) { c.SetEnabled(false); }},
                      DropCase{"Deactivated", [](Collider& c) { c.GetGameObject().SetActive(false); }},
                      DropCase{"Destroyed", [](Collider& c) { Destroy(c.GetGameObject()); }},
                      DropCase{"DestroyedAtOnce", [](Collider& c) { DestroyImmediate(c.GetGameObject()); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A callback that destroys the other side at once: the world must not deliver
// to it or about it afterwards.
class DestroyOther : public Behaviour {
    HF_TYPE_BODY(DestroyOther)
public:
    CallRecord* record = nullptr;
    void OnTriggerEnter(Collider& other) override {
        // The name must be read first, because other is gone after the next line.
        record->Add("destroy " + other.Name());
        DestroyImmediate(other.GetGameObject());
    }
};
HF_TYPE(DestroyOther, "Tests.Physics.DestroyOther", HF_BASES(Behaviour))

TEST_F(TriggerTest, CallbackDestroyingTheOtherSideEndsItsEvents) {
    auto& zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), true);
    auto& body = Box("Body", Vector3::Zero(), Vector3::One(), false, BodyKind::Kinematic);
    Box("Second", Vector3(0.2f, 0, 0), Vector3::One(), false, BodyKind::Kinematic);
    // The pointer has to be set before the first step, since the callback uses it without a null
    // check.
    zone.GetGameObject().AddComponent<DestroyOther>().record = &record;
    Probe(body, "body");
    StepPhysics(2);
    // Body's own probe records nothing: the zone's callback comes first and destroys Body before
    // its side is told. Second overlaps the zone from the start too, and its event must still
    // arrive after the first callback has changed the world.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"destroy Body", "destroy Second"}));
}

}  // namespace
}  // namespace platform::testing
