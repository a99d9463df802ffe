#pragma once
// The engine's 2-D overlap world (EngineServices). Colliders add themselves in
// OnEnable and leave in OnDisable and their destructors; a leaving collider
// takes its trigger pairs with it, with no exit.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace platform {
class Engine;
class Collider2D;
}  // namespace platform

namespace platform::detail {

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Engine& engine);
    static PhysicsWorld2D& Current();
    static PhysicsWorld2D* Find();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step(float dt);
    // Enabled colliders touching the circle, in instance-id order.
    std::vector<Collider2D*> Overlap(Vector2 point, float radius, int layerMask) const;

    Vector2 gravity{0, -9.81f};

private:
    void Deliver(int kind, int to, int about);
    Collider2D* Live(int id) const;

    std::map<int, Collider2D*> colliders_;
    std::set<std::pair<int, int>> pairs_;
};

}  // namespace platform::detail
