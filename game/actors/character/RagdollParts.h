#pragma once
// The physics of a ragdoll, on the ragdoll's root object: its colliders, rigid
// bodies and joints. The bodies are kinematic and the colliders off until the
// character falls.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RagdollParts : public platform::Component {
    HF_TYPE_BODY(RagdollParts)
public:
    std::vector<platform::WeakRef<platform::Collider>> colliders;
    std::vector<platform::WeakRef<platform::Rigidbody>> rigidbodies;
    std::vector<platform::WeakRef<platform::Joint>> joints;
};
HF_TYPE(RagdollParts, "Survival.Enemies.RagdollParts", HF_BASES(platform::Component), .module = "Game")
HF_RECORD(RagdollParts, colliders, rigidbodies, joints)

} // namespace game
