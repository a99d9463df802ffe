#pragma once
// What the gas room reads of its fan generator until the generator itself is
// in the game: whether the ventilation runs and whether the room is a trap.
// Switching it on or off starts or stops the room's fans.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class Fan_Bunker;

class FanGeneratorFlags : public platform::Behaviour {
    HF_TYPE_BODY(FanGeneratorFlags)
public:
    bool running = false;
    bool trap = false;
    std::vector<platform::WeakRef<Fan_Bunker>> fans;

    bool IsRunning() const { return running; }
    bool IsTrap() const { return trap; }
    void SetRunning(bool on);
};
HF_TYPE(FanGeneratorFlags, "Survival.Hazards.FanGeneratorFlags", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FanGeneratorFlags, running, trap, fans)

} // namespace game
