#pragma once
// Marks a vehicle standing on a location: its kind, the blueprint it is built
// from and its unique name. The arrival vehicle gives it the name of the
// player's travel transport at run time; that name wins while it is not blank.
// Fuelling and departing through the transport window come with the window.

#include <cstdint>
#include <string>

#include "game/locations/root/LocationSettings.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TransportTrigger : public platform::Behaviour {
    HF_TYPE_BODY(TransportTrigger)
public:
    // Scene settings.
    VehicleType vehicleType = VehicleType::Moto;
    std::int32_t blueprintId = 0;
    std::string uniqueName;

    // Given at run time (the travel transport's name).
    std::string overrideName;

    const std::string& UniqueName() const { return overrideName.empty() ? uniqueName : overrideName; }
};
HF_TYPE(TransportTrigger, "Survival.Transport.TransportTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TransportTrigger, vehicleType, blueprintId, uniqueName)

} // namespace game
