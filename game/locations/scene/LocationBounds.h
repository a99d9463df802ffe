#pragma once
// The walkable bounds of a location and the marker ("ClosestExitPoint") that
// shows the player the nearest way out. Every frame while the player exists
// the marker swings, with a period of 2 pi seconds of game time, between a
// point one step from the player and the point of the bounds' edge nearest
// the player along the player's strongest axis.
//
// The bounds come from the scene (center and half-extents in world space);
// half-extents of zero take the object's position and half its lossy scale.
// A missing marker is made as a child named "ClosestExitPoint" when it wakes.
// The one bounds of a scene is Instance.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class LocationBounds : public platform::Behaviour {
    HF_TYPE_BODY(LocationBounds)
public:
    static constexpr const char* kMarkerName = "ClosestExitPoint";

    // Scene settings.
    platform::WeakRef<platform::Transform> marker;
    platform::Vector3 center;
    platform::Vector3 extents;

    static LocationBounds* Instance() { return instance_.Get(); }

    bool Contains(const platform::Vector3& point) const;
    platform::Vector3 ClosestPoint(const platform::Vector3& point) const;
    // Where the marker stands for the player at p at game time t (seconds).
    platform::Vector3 MarkerPosition(const platform::Vector3& p, float t) const;
    // The unit axis along p's largest component (ties keep x, then y; 0 counts as positive).
    static platform::Vector3 StrongestAxis(const platform::Vector3& p);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static platform::WeakRef<LocationBounds> instance_;
};
HF_TYPE(LocationBounds, "Survival.Locations.LocationBounds", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationBounds, marker, center, extents)

} // namespace game
