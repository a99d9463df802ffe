/*
 * Registers each concrete physics component, 3-D and 2-D, with the engine's component registry in
 * a single call.
 */
#include "platform/physics/PhysicsRegistration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

// Collider, Collider2D and Joint are left out because their type declarations mark them as not
// creatable. A new concrete component needs its own line here as well as its type macros.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<MeshCollider>();
    ComponentRegistry::Register<Rigidbody>();
    ComponentRegistry::Register<FixedJoint>();
    ComponentRegistry::Register<HingeJoint>();
    ComponentRegistry::Register<SpringJoint>();
    ComponentRegistry::Register<CharacterJoint>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<Rigidbody2D>();
}

}  // namespace platform
