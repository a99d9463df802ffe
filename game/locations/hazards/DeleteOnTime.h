#pragma once
// Removes its own object after a time of life in game seconds.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DeleteOnTime : public platform::Behaviour {
    HF_TYPE_BODY(DeleteOnTime)
public:
    void Delete(float timeOfLife);
};
HF_TYPE(DeleteOnTime, "Survival.Hazards.DeleteOnTime", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DeleteOnTime)

} // namespace game
