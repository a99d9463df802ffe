#pragma once
// A component field naming an action of a settings asset:
// {"asset": "Gameplay", "action": "PlayerInput/MoveDirection"}. Resolved on use
// through the running engine's loaded settings.

#include <string>

#include "platform/codec/Record.h"

namespace platform {

class InputAction;

struct InputActionReference {
    std::string asset;
    std::string action;

    // nullptr when either is empty; throws FormatError or ArgumentError (naming
    // it) when the asset does not read or lacks the action.
    InputAction* Action() const;
};

HF_RECORD(InputActionReference, asset, action)

}  // namespace platform
