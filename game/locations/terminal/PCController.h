#pragma once
// The bunker terminal as the scenes place it: the terminal lock, with nothing
// of its own added.

#include "game/locations/terminal/PCLockController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PCController : public PCLockController {
    HF_TYPE_BODY(PCController)
};
HF_TYPE(PCController, "Survival.Locations.PCController", HF_BASES(PCLockController), .module = "Game")
HF_RECORD_DERIVED(PCController, PCLockController)

} // namespace game
