#pragma once
// A body of the 2-D world. Dynamic and kinematic bodies move by their velocity
// each step (dynamic ones also under Physics2D gravity x gravityScale); nothing
// collides in 2-D, so a body mostly marks its colliders as moving for triggers.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
    HF_TYPE_BODY(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    Vector2 velocity;

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
};
HF_TYPE(Rigidbody2D, "Platform.Physics.Rigidbody2D", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Rigidbody2D, bodyType, gravityScale, velocity)

}  // namespace platform
