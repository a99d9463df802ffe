/*
 * Checks how a rigidbody moves when the physics world is stepped by hand: force modes, gravity and
 * drag, resting contact, kinematic moves, explosions and removal of the body. The base fixture
 * switches automatic simulation off and builds balls free of gravity and angular drag, so expected
 * speeds follow from mass, force and step length. A test usually places a body, changes it, calls
 * Physics::Simulate and then reads the velocity or transform, because a queued force shows up only
 * after a step. Raycasts confirm that the collision shapes agree with the transforms.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace platform::testing {
namespace {

constexpr float kStep = 0.03f;

class RigidbodyTest : public PhysicsTestWorld {
protected:
    // googletest builds a new fixture for each test, so this also undoes the one test that turns
    // automatic simulation on.
    RigidbodyTest() { Physics::SetAutoSimulation(false); }

    Rigidbody& Ball(Vector3 position, float mass = 1) {
        auto& ball = Sphere("Ball", position, 0.5f);
        auto& rb = ball.GetGameObject().AddComponent<Rigidbody>();
        rb.mass = mass;
        rb.useGravity = false;
        rb.angularDrag = 0;
        return rb;
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedVelocity;  // along x after one step, for 1 unit on a 2 kg body
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ModesScaleByMassAndStep) {
    Rigidbody& rb = Ball(Vector3::Zero(), 2);
    rb.AddForce(Vector3(1, 0, 0), GetParam().mode);
    EXPECT_EQ(rb.velocity, Vector3::Zero());  // nothing happens before the step
    Physics::Simulate(kStep);
    EXPECT_NEAR(rb.velocity.x, GetParam().expectedVelocity, 1e-4f);
    Physics::Simulate(kStep);  // the queue emptied: the velocity holds
    EXPECT_NEAR(rb.velocity.x, GetParam().expectedVelocity, 1e-4f);
}

// For 1 unit on 2 kg with a 0.03 step, Force gives 0.03 / 2 = 0.015, Acceleration ignores the mass
// and gives 0.03, Impulse ignores the step and gives 1 / 2 = 0.5, and VelocityChange ignores both.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, kStep / 2},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, kStep},
                                           ForceCase{"Impulse", ForceMode::Impulse, 0.5f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RigidbodyTest, GravityDragAndTheTransform) {
    Rigidbody& rb = Ball(Vector3(0, 10, 0));
    rb.useGravity = true;
    for (int i = 0; i < 10; ++i) Physics::Simulate(kStep);
    EXPECT_NEAR(rb.velocity.y, -9.81f * kStep * 10, 1e-3f);
    EXPECT_LT(rb.GetTransform().Position().y, 10.0f);
    float before = rb.velocity.y;
    rb.useGravity = false;
    rb.drag = 10;
    Physics::Simulate(kStep);
    // Drag divides the speed: -2.943 / (1 + 0.3) is about -2.264, while multiplying by (1 - 0.3)
    // would give about -2.06 and fail.
    EXPECT_NEAR(rb.velocity.y, before / (1 + kStep * 10), 1e-3f);
}

TEST_F(RigidbodyTest, DynamicBodySettlesOnStaticGround) {
    // The top of the ground is at y = 0, so a ball of radius 0.5 rests with its centre at 0.5. The
    // fall takes about 0.7 seconds and the 134 steps cover about 4, which leaves time to settle.
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Rigidbody& rb = Ball(Vector3(0, 3, 0));
    rb.useGravity = true;
    for (int i = 0; i < 134; ++i) Physics::Simulate(kStep);
    EXPECT_NEAR(rb.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb.velocity.y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransform) {
    auto& box = Box("Lift", Vector3::Zero(), Vector3::One(), false, BodyKind::Kinematic);
    Rigidbody* rb = box.GetGameObject().GetComponent<Rigidbody>();
    rb->useGravity = true;
    box.GetTransform().SetPosition(Vector3(0, 4, 0));
    Physics::Simulate(kStep);
    EXPECT_EQ(box.GetTransform().Position(), Vector3(0, 4, 0));
    RaycastHit hit;
    // The ray shows that the collision shape moved along with the transform: a unit box centred at
    // y = 4 has its top at 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), &hit));
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithinItsRadius) {
    Rigidbody& near = Ball(Vector3(2, 0, 0));
    Rigidbody& far = Ball(Vector3(20, 0, 0));
    for (Rigidbody* rb : {&near, &far})
        rb->AddExplosionForce(10, Vector3::Zero(), 5, 3, ForceMode::Impulse);
    Physics::Simulate(kStep);
    EXPECT_GT(near.velocity.x, 0.0f);
    EXPECT_GT(near.velocity.y, 0.0f);  // the upwards modifier lifts
    // 1.5 from the explosion to the ball's surface of a 5 radius: 70% of the force.
    EXPECT_NEAR(near.velocity.Magnitude(), 7.0f, 0.05f);
    EXPECT_EQ(far.velocity, Vector3::Zero());
}

TEST_F(RigidbodyTest, StepsInThePhysicsPhaseOnlyWithAutoSimulation) {
    Rigidbody& rb = Ball(Vector3::Zero());
    rb.velocity = Vector3(1, 0, 0);
    Step(3);
    EXPECT_EQ(rb.GetTransform().Position(), Vector3::Zero());
    Physics::SetAutoSimulation(true);
    Step(3);
    EXPECT_GT(rb.GetTransform().Position().x, 0.05f);
}

TEST_F(RigidbodyTest, RemovingTheBodyMakesItsColliderStatic) {
    Rigidbody& rb = Ball(Vector3::Zero());
    rb.velocity = Vector3(1, 0, 0);
    // Fetched before the destroy, because rb must not be used after it.
    GameObject& go = rb.GetGameObject();
    DestroyImmediate(rb);
    Physics::Simulate(kStep);
    EXPECT_EQ(go.GetTransform().Position(), Vector3::Zero());
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::Down()));
}

}  // namespace
}  // namespace platform::testing
