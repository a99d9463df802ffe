#pragma once
// Where the player comes out after travelling by portal. While the preference
// flag "Turn_Portal_FX_On" is set, the location root makes its spawn point the
// player's spawn and death point when it wakes (ApplySpawn); on its first frame
// it then plays the portal's effect, turns the player toward the look target
// and clears the flag.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class LocationSettings;
class SpawnEnemyPortal;

class PortalArrivalPoint : public platform::Behaviour {
    HF_TYPE_BODY(PortalArrivalPoint)
public:
    static constexpr const char* kPortalFlag = "Turn_Portal_FX_On";

    // Scene settings.
    platform::WeakRef<platform::Transform> spawnPoint;
    platform::WeakRef<platform::Transform> lookTarget;
    platform::WeakRef<SpawnEnemyPortal> portal;

    // Nothing unless the flag is set.
    void ApplySpawn(LocationSettings& location) const;

protected:
    void Start() override;
};
HF_TYPE(PortalArrivalPoint, "Survival.Locations.PortalArrivalPoint", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PortalArrivalPoint, spawnPoint, lookTarget, portal)

} // namespace game
