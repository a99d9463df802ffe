#pragma once
// The player's arrival on a location by the travel transport: with the
// location's vehicle arrival on and the motorbike chosen for travel, the
// scene's arrival vehicle comes from the transport point's DirectionPoint to
// its ArrivalPoint with the player on its seat, driving ("WeDrive" set) in the
// point's drive time, else pushed in its walk time. The vehicle sets off once
// the player's animator shows the ride pose (a state tagged "arrival"; its
// trigger is fired each frame until then), "ArrivalHasFuel" telling the pose
// whether it drives. The controls stay locked until the vehicle stops and the
// player steps off.
//
// Through a bunker door the motorbike only stands parked at the ArrivalPoint,
// facing onward. Other transports, or a location without a matching point or
// vehicle, leave the player to the location's own placement.

#include "game/core/manager/GameManagerTransportController.h"

namespace game {

class LocationSettings;
class PlayerMainCharacterController;

class VehicleArrival {
public:
    static constexpr const char* kWeDriveKey = GameManagerTransportController::kWeDriveKey;
    static constexpr const char* kArrivalTrigger = "ArrivalTrigger";
    static constexpr const char* kArrivalTag = "arrival";
    static constexpr const char* kArrivalType = "ArrivalType";
    static constexpr const char* kArrivalHasFuel = "ArrivalHasFuel";
    // Frames the ride waits for the pose before it sets off without it.
    static constexpr int kArrivalPoseFrames = 60;

    // True when the ride started: the vehicle places the player from now on.
    static bool Begin(const LocationSettings& location, PlayerMainCharacterController& player);
};

} // namespace game
