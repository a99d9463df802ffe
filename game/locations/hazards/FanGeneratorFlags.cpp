/*
 * Stores the running flag and passes each switch on to the fans that still exist.
 */
#include "game/locations/hazards/FanGeneratorFlags.h"

#include "game/locations/hazards/Fan_Bunker.h"
#include "platform/engine/GameObject.h"

namespace game {

void FanGeneratorFlags::SetRunning(bool on) {
    running = on;
    for (const auto& each : fans)
        if (Fan_Bunker* fan = each.Get()) on ? fan->StartFan() : fan->StopFan();
}

} // namespace game
