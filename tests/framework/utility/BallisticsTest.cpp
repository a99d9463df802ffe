// Launch velocities and directions, predicted paths, the layer-mask test, the
// trail conversions and the particle trails, on bodies and emitters in a
// headless world.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/Ballistics.h"
#include "framework/utility/ParticleUtils.h"
#include "framework/utility/TrailUtils.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {
namespace {

namespace BA = framework::Ballistics;
using platform::GameObject;
using platform::Rigidbody;
using platform::Vector3;

class BallisticsTest : public platform::testing::TestWorld {
protected:
    // A gravity of 10 instead of 9.81 keeps the expected numbers in the tables round.
    BallisticsTest() { platform::Physics::SetGravity({0, -10, 0}); }
    // Makes a body on a new game object. Gravity and drag are settable because the calculations
    // read them from the body, so a test varies them here and not through arguments.
    Rigidbody& Body(Vector3 at, bool gravity = true, float drag = 0) {
        GameObject& go = GameObject::Create("body");
        go.GetTransform().SetPosition(at);
        Rigidbody& body = go.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        body.SetDrag(drag);
        body.SetIsKinematic(true);  // the tests step no physics; keep it where it is put
        return body;
    }
    bool Warned(const std::string& text) { return log.Contains(text, platform::LogLevel::Warning); }
};

TEST_F(BallisticsTest, LaunchVelocityOverTheFlightTime) {
    struct Case {
        std::string name;
        bool gravity;
        Vector3 target;
        float speed;
        Vector3 expected;
    };
    // The flight time is distance over speed, or one second when the speed is negative. Gravity is
    // made up for by half of 10 times that time. For twenty metres at ten a second the time is 2,
    // which gives 20 / 2 = 10 along z and 10 * 2 / 2 = 10 upwards.
    const std::vector<Case> cases{
        {"ten metres at ten a second", true, {10, 0, 0}, 10, {10, 5, 0}},
        {"one second, no gravity", false, {3, 4, 5}, -1, {3, 4, 5}},
        {"one second with gravity", true, {3, 0, 0}, -1, {3, 5, 0}},
        {"twenty metres at ten a second", true, {0, 0, 20}, 10, {0, 10, 10}},
    };
    for (const Case& c : cases) {
        Rigidbody& body = Body({0, 0, 0}, c.gravity);
        EXPECT_EQ(BA::LaunchVelocity(body, c.target, c.speed), c.expected) << c.name;
    }
    // The transform overload has to give the same answer as the position one. Body and target are
    // both moved by one along each axis, so the result depends on the difference and not on where
    // they stand.
    Rigidbody& body = Body({1, 1, 1});
    GameObject& target = GameObject::Create("target");
    target.GetTransform().SetPosition({11, 1, 1});
    EXPECT_EQ(BA::LaunchVelocity(body, target.GetTransform(), 10), Vector3(10, 5, 0));
}

TEST_F(BallisticsTest, AFlightToTheBodysOwnPositionHasNoRoots) {
    Rigidbody& body = Body({2, 3, 4});
    // The distance is zero, so there is no direction to divide out. The result is a zero vector
    // with a warning, and the finite checks make sure that no NaN or infinity gets through.
    const Vector3 v = BA::LaunchVelocity(body, {2, 3, 4}, 10);
    EXPECT_EQ(v, Vector3::Zero());
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_TRUE(Warned("Distance == 0; No Roots"));
}

TEST_F(BallisticsTest, LaunchDirectionReportsEveryUnsolvableCase) {
    struct Case {
        std::string name;
        Vector3 direction;
        float speed;
        std::string warning;
    };
    // The distance is tested before the speed: with both at zero the warning names the distance.
    // For 1000 metres at speed 10, u is 100 and the term under the root is 10000 - 100 * 1000000,
    // which is negative, so there is no angle to return.
    const std::vector<Case> cases{
        {"no speed", {10, 0, 0}, 0, "maxSpeed <= 0; No Roots"},
        {"negative speed", {10, 0, 0}, -3, "maxSpeed <= 0; No Roots"},
        {"no distance, whatever the speed", {0, 0, 0}, 0, "Distance == 0; No Roots"},
        {"no distance at speed", {0, 0, 0}, 50, "Distance == 0; No Roots"},
        {"out of reach", {1000, 0, 0}, 10, "Out of reach at this speed; No Roots"},
    };
    Rigidbody& body = Body({0, 0, 0});
    for (const Case& c : cases) {
        // Without this the warnings of earlier cases would satisfy the search and spoil the count
        // of one.
        log.Clear();
        const Vector3 direction = BA::LaunchDirection(body, c.direction, c.speed);
        EXPECT_EQ(direction, Vector3::Zero()) << c.name;
        EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.y)) << c.name;
        EXPECT_TRUE(Warned(c.warning)) << c.name;
        EXPECT_EQ(log.Entries().size(), 1u) << c.name << ": one warning and nothing else";
    }
}

TEST_F(BallisticsTest, LaunchDirectionTakesTheSmallerAngle) {
    Rigidbody& body = Body({0, 0, 0});
    // u = 100, g = -10, x = 10, y = 0: disc = 10000 - 10000 = 0, a single root.
    const Vector3 direction = BA::LaunchDirection(body, {10, 0, 7}, 10);
    const float expected = std::atan2(100.0f, -100.0f);
    EXPECT_NEAR(direction.x, std::cos(expected), 1e-5f);
    EXPECT_NEAR(direction.y, std::sin(expected), 1e-5f);
    EXPECT_EQ(direction.z, 0);
    // With a discriminant of 0 both roots are the same, and atan2(100, -100) is 135 degrees, so
    // the two logged angles agree.
    EXPECT_TRUE(log.Contains("angle1 135"));
    EXPECT_TRUE(log.Contains("angle2 135"));
}

// Without drag the position is p + v t + a t^2 / 2: from x = 1 at speed 2 for one second this
// gives 3 across and 5 down. With drag 0.5, speed 4 and 2 seconds, x is (4 - 4 * 0.5 * 2 / 2) * 2
// = 4 and y is (-10 + 5) * 4 / 2 = -10.
TEST_F(BallisticsTest, PredictedPositions) {
    EXPECT_EQ(BA::PositionAt(Body({1, 0, 0}), {2, 0, 0}, 1), Vector3(3, -5, 0));
    EXPECT_EQ(BA::PositionAt(Body({0, 0, 0}, false), {2, 0, 0}, 3), Vector3(6, 0, 0));
    // Drag 0.5 for 2 s: (v - v c t / 2) t + (a - a c) t^2 / 2.
    EXPECT_EQ(BA::PositionAt(Body({0, 0, 0}, true, 0.5f), {4, 0, 0}, 2), Vector3(4, -10, 0));
    EXPECT_FLOAT_EQ(BA::Drag(Body({0, 0, 0}, true, 0.25f)), 0.25f);
    EXPECT_FALSE(BA::CheckTrajectory(Body({0, 0, 0}), std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}}));
}

TEST_F(BallisticsTest, TrajectoryByTime) {
    struct Case {
        std::string name;
        Vector3 start, velocity;
        bool gravity;
        float seconds, dt;
        std::size_t points;
    };
    // A moving body gets seconds / dt points, with the start as the first of them: 1 / 0.25 = 4
    // and 2 / 0.5 = 4.
    const std::vector<Case> cases{
        {"at rest off the origin", {1, 2, 3}, {0, 0, 0}, false, 1, 0.25f, 1},
        {"at rest at the origin", {0, 0, 0}, {0, 0, 0}, false, 1, 0.25f, 4},
        {"moving", {0, 0, 0}, {1, 0, 0}, false, 1, 0.25f, 4},
        {"falling", {0, 10, 0}, {0, 0, 0}, true, 2, 0.5f, 4},
    };
    for (const Case& c : cases) {
        const auto points = BA::TrajectoryByTime(Body(c.start, c.gravity), c.velocity, c.seconds, c.dt);
        ASSERT_EQ(points.size(), c.points) << c.name;
        EXPECT_EQ(points.front(), c.start) << c.name;
    }
    const auto falling = BA::TrajectoryByTime(Body({0, 10, 0}), {2, 0, 0}, 2, 0.5f);
    // The first of the four points is at time 0, so the last is at 3 * 0.5 = 1.5 seconds and not
    // at 2. That puts x at 2 * 1.5 = 3 and the fall at 5 * 1.5^2 = 5 * 2.25.
    EXPECT_EQ(falling.back(), Vector3(3, 10 - 5 * 2.25f, 0));
}

TEST_F(BallisticsTest, TrajectoryByDistance) {
    // At speed 0.5 a step of 0.1 seconds covers 0.05, which is under the limit, so the start is
    // the whole path.
    EXPECT_EQ(BA::TrajectoryByDistance(Body({1, 1, 1}), {0.5f, 0, 0}, 10, 0.1f), (std::vector<Vector3>{{1, 1, 1}}))
        << "a step below 0.1 stops at once";
    // Speed 10 over 0.1 seconds moves one metre a step, so three metres take three steps, and the
    // start makes the fourth point.
    const auto flat = BA::TrajectoryByDistance(Body({0, 0, 0}, false), {10, 0, 0}, 3, 0.1f);
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat.back(), Vector3(3, 0, 0));
    const auto dragged = BA::TrajectoryByDistance(Body({0, 0, 0}, false, 1), {10, 0, 0}, 2, 0.1f);
    // At least three points are required here, because the lines below index the second and the
    // third.
    ASSERT_GE(dragged.size(), 3u);
    // With drag 1 and a step of 0.1 the speed falls by a tenth each time: 10 becomes 9 and covers
    // 0.9, then 9 becomes 8.1 and covers 0.81.
    EXPECT_EQ(dragged[1], Vector3(0.9f, 0, 0)) << "the velocity is updated before the step";
    EXPECT_EQ(dragged[2], Vector3(0.9f + 0.81f, 0, 0));
}

TEST_F(BallisticsTest, PointOnCircleLiesInThePlaneOfTheNormal) {
    EXPECT_EQ(BA::PointOnCircle(0, {0, 0, 1}), Vector3(1, 0, 0));
    EXPECT_EQ(BA::PointOnCircle(static_cast<float>(M_PI / 2), {0, 0, 1}), Vector3(0, 1, 0));
    // For a slanted normal the test does not fix where angle 0 lies. It checks what makes the
    // point belong to the circle: a distance of 1 from the centre and a right angle to the normal.
    for (float angle : {0.3f, 1.7f, 4.0f}) {
        const Vector3 normal = Vector3(1, 2, -1).Normalized();
        const Vector3 p = BA::PointOnCircle(angle, normal);
        EXPECT_NEAR(p.Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(p, normal), 0, 1e-5f);
    }
}

TEST_F(BallisticsTest, ContainsTestsTheLayersBit) {
    // The mask has one bit per layer, here for 0 and 8. The cases take both set bits, the
    // neighbour of one of them and the highest layer, 31, whose bit is the sign bit of a 32-bit
    // int.
    const platform::LayerMask mask{(1 << 0) | (1 << 8)};
    GameObject& go = GameObject::Create("layered");
    struct Case {
        int layer;
        bool inside;
    };
    for (const Case& c : {Case{8, true}, Case{9, false}, Case{0, true}, Case{31, false}}) {
        go.SetLayer(c.layer);
        EXPECT_EQ(BA::Contains(mask, go), c.inside) << c.layer;
    }
}

class TrailTest : public platform::testing::TestWorld {
protected:
    // With the position at x = 10 and a scale of 2, a local point p is at 10 + 2 * p.x, 2 * p.y
    // and 2 * p.z in the world. The offset and the scale show separately in the results, so
    // leaving one out cannot go unnoticed.
    TrailTest() {
        GameObject& go = GameObject::Create("trail");
        go.GetTransform().SetPosition({10, 0, 0});
        go.GetTransform().SetLocalScale({2, 2, 2});
        trail = &go.AddComponent<platform::TrailRenderer>();
    }
    platform::TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, BothSetLocalPositionsConvertToWorldSpace) {
    // Ballistics' form changes the caller's array into world space and gives it whole to the trail.
    std::vector<Vector3> local{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    BA::SetLocalPositions(*trail, local);
    const std::vector<Vector3> world{{10, 0, 0}, {12, 0, 0}, {10, 2, 0}};
    // The array passed in now holds world positions, so a caller that still needs the local ones
    // has to keep a copy.
    EXPECT_EQ(local, world);
    ASSERT_EQ(trail->PositionCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(trail->GetPosition(i), world[static_cast<std::size_t>(i)]);

    // The small form sets the trail's points one by one and leaves the array alone.
    const std::vector<Vector3> moved{{0, 0, 1}, {1, 1, 1}};
    framework::TrailUtils::SetLocalPositions(*trail, moved);
    EXPECT_EQ(moved, (std::vector<Vector3>{{0, 0, 1}, {1, 1, 1}}));
    // The local (0, 0, 1) becomes (10, 0, 2). The trail still has three points from the call
    // above, so the two indices written here already exist.
    EXPECT_EQ(trail->GetPosition(0), Vector3(10, 0, 2));
    EXPECT_EQ(trail->GetPosition(1), Vector3(12, 2, 2));
    EXPECT_EQ(trail->GetPosition(2), Vector3(10, 2, 0)) << "a point it was not given stays";
}

TEST_F(TrailTest, GetLocalPositionsConvertTheWholeBuffer) {
    trail->SetPositions(std::vector<Vector3>{{10, 0, 0}, {14, 2, 0}});
    // The buffer is one entry longer than the trail. The spare entry starts at x = 12, so its
    // conversion shows as (12 - 10) / 2 = 1.
    std::vector<Vector3> buffer(3, Vector3(12, 0, 0));
    // The return value counts the points copied from the trail, 2 here, not the entries converted.
    // A caller should use it to tell real points from the leftover ones.
    EXPECT_EQ(BA::GetLocalPositions(*trail, buffer), 2);
    EXPECT_EQ(buffer, (std::vector<Vector3>{{0, 0, 0}, {2, 1, 0}, {1, 0, 0}})) << "the entry past the copy converted too";
    // A buffer shorter than the trail takes as many points as fit, here the first one.
    std::vector<Vector3> small(1);
    framework::TrailUtils::GetLocalPositions(*trail, small);
    EXPECT_EQ(small, std::vector<Vector3>{Vector3(0, 0, 0)});
}

class ParticleTrailTest : public platform::testing::TestWorld {
protected:
    // Makes an emitter whose particles all come from the calls under test. Stopping and clearing
    // it removes those of its own play, and the high limit keeps the count from being cut off.
    platform::ParticleSystem& Emitter(float rateOverDistance) {
        GameObject& go = GameObject::Create("emitter");
        auto& system = go.AddComponent<platform::ParticleSystem>();
        system.Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        system.emission.rateOverDistance = rateOverDistance;
        system.main.maxParticles = 10000;
        return system;
    }
};

TEST_F(ParticleTrailTest, EmitToAndEmitAlongLayOneParticlePerStep) {
    struct Case {
        std::string name;
        bool along;
        float rate;
        // The second vector means different things: for EmitTo it is the position to end at, and
        // for EmitAlong it is the offset from the start.
        Vector3 start, to;
        int particles;
    };
    // A rate of 4 per unit makes steps of 0.25, so length 1 gives 4 steps and, with the start, 5
    // particles. Length 1.1 is 4.4 steps, which count as 5 and give 6. With no usable rate there
    // is no step length: EmitTo then leaves one particle and EmitAlong two, and neither loops for
    // ever.
    const std::vector<Case> cases{
        {"to, length 1 at 4", false, 4, {0, 0, 0}, {1, 0, 0}, 5},
        {"along, length 1 at 4", true, 4, {0, 0, 0}, {1, 0, 0}, 5},
        {"to, no length", false, 4, {2, 2, 2}, {2, 2, 2}, 1},
        {"along, no length", true, 4, {2, 2, 2}, {0, 0, 0}, 1},
        {"to, length 1.1 at 4", false, 4, {0, 0, 0}, {0, 1.1f, 0}, 6},
        {"to, no rate", false, 0, {0, 0, 0}, {5, 0, 0}, 1},
        {"along, no rate", true, 0, {0, 0, 0}, {5, 0, 0}, 2},
        {"along, a negative rate ends", true, -2, {0, 0, 0}, {5, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        platform::ParticleSystem& system = Emitter(c.rate);
        system.GetTransform().SetPosition(c.start);
        if (c.along)
            framework::ParticleUtils::EmitAlong(system, c.to);
        else
            framework::ParticleUtils::EmitTo(system, c.to);
        EXPECT_EQ(system.ParticleCount(), c.particles) << c.name;
        // Both calls move the emitter itself and leave it at the end of the path, whatever the
        // number of particles.
        EXPECT_EQ(system.GetTransform().Position(), c.along ? c.start + c.to : c.to) << c.name;
    }
}

}  // namespace
}  // namespace frameworktest
