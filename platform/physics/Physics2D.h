#pragma once
// The simple 2-D world: overlap queries over enabled 2-D colliders (results in
// instance-id order) and its settings. It steps in the engine's physics phase
// after the 3-D world, also with Physics::Simulate.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace platform {

class Collider2D;

struct Physics2D {
    static constexpr int AllLayers = ~0;

    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
};

}  // namespace platform
