#pragma once
// A creature's waiting loop in a location: after every 2 s its animator's
// "explosion" is cleared and "move" is switched on, then after 2 s more both
// are off again, for as long as the object lives. The queen's loop, waiting
// before each flip rather than after it.

#include "game/locations/popups/QueenController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class JackController : public QueenController {
    HF_TYPE_BODY(JackController)
public:
    JackController() : QueenController(true) {}
};
HF_TYPE(JackController, "Survival.Locations.JackController", HF_BASES(QueenController), .module = "Game")

} // namespace game
