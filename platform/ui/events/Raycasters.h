#pragma once
// The raycasters the event system asks, in this order: every GraphicRaycaster
// (one per canvas whose graphics take the pointer), then every PhysicsRaycaster
// (colliders seen through a camera).
//
// GraphicRaycaster finds the graphics whose nearest canvas is its own and that
// the point hits (see Graphic). Hits sort overlay canvases above the others,
// then by sortingOrder, then by drawing order (later siblings above earlier).
// PhysicsRaycaster casts the camera's ray through the physics world and
// reports the nearest collider; it uses the camera on its object, else the
// main camera.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/ui/events/EventData.h"

namespace platform {

class Camera;

class GraphicRaycaster : public Behaviour, public InstanceRegistry<GraphicRaycaster>::Member {
    HF_TYPE_BODY(GraphicRaycaster)
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

HF_TYPE(GraphicRaycaster, "Platform.UI.GraphicRaycaster", HF_BASES(Behaviour), .module = "Platform")

class PhysicsRaycaster : public Behaviour, public InstanceRegistry<PhysicsRaycaster>::Member {
    HF_TYPE_BODY(PhysicsRaycaster)
public:
    int eventMask = Physics::DefaultRaycastLayers;

    Camera* EventCamera() const;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

HF_TYPE(PhysicsRaycaster, "Platform.UI.PhysicsRaycaster", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(PhysicsRaycaster, eventMask)

}  // namespace platform
