/*
 * Checks 2D trigger callbacks and point and circle overlaps on scenes of two colliders. Make
 * places each collider on its own object; the trigger test then steps the world while a probe
 * writes to the fixture's record, and the overlap test queries without stepping.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace platform::testing {
namespace {

class Trigger2DProbe : public Behaviour {
    HF_TYPE_BODY(Trigger2DProbe)
public:
    // Must be set before the first step, since the callbacks use it without a null check.
    CallRecord* record = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { record->Add("Enter(" + other.Name() + ")"); }
    void OnTriggerExit2D(Collider2D& other) override { record->Add("Exit(" + other.Name() + ")"); }
};
HF_TYPE(Trigger2DProbe, "Tests.Physics.Trigger2DProbe", HF_BASES(Behaviour))

class Physics2DTest : public PhysicsTestWorld {
protected:
    template <class T>
    T& Make(const std::string& name, Vector2 at) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(Vector3(at.x, at.y, 0));
        return go.AddComponent<T>();
    }
};

TEST_F(Physics2DTest, MovingBodyEntersAndLeavesATriggerBox) {
    auto& zone = Make<BoxCollider2D>("Zone", Vector2(0, 0));
    zone.isTrigger = true;
    zone.size = Vector2(2, 2);
    zone.GetGameObject().AddComponent<Trigger2DProbe>().record = &record;
    auto& ball = Make<CircleCollider2D>("Ball", Vector2(-3, 0));
    auto& body = ball.GetGameObject().AddComponent<Rigidbody2D>();
    // Without gravity the ball stays on the line y = 0, which runs through the zone.
    body.gravityScale = 0;
    body.velocity = Vector2(30, 0);  // crosses the zone in a few frames
    // Twelve frames of 1/30 s at 30 units a second move the ball about 12 units, from x = -3 to
    // about 9, well past the zone's edge at x = 1.
    Step(12);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Enter(Ball)", "Exit(Ball)"}));
}

TEST_F(Physics2DTest, OverlapsHonourRotationAndGoInInstanceIdOrder) {
    auto& box = Make<BoxCollider2D>("Box", Vector2(0, 0));
    box.size = Vector2(4, 0.2f);
    auto& circle = Make<CircleCollider2D>("Circle", Vector2(0, 1.5f));
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.5f, 0)), &box);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 1.5f)), &circle);
    // The box covered x from -2 to 2; turned, it covers y from -2 to 2 but only 0.1 either side of
    // x = 0. It so loses the point (1.5, 0) and gains (0, 1.5).
    box.GetTransform().SetEulerAngles(Vector3(0, 0, 90));  // now tall, reaching the circle
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.5f, 0)), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vector2(0, 1.5f), 0.1f), (std::vector<Collider2D*>{&box, &circle}));
    DestroyImmediate(circle.GetGameObject());
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vector2(0, 1.5f), 0.1f), (std::vector<Collider2D*>{&box}));
}

}  // namespace
}  // namespace platform::testing
