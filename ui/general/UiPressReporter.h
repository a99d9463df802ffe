#pragma once
// Reports presses of its control to the tutorial under a key.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class UiPressReporter : public platform::Behaviour {
    HF_TYPE_BODY(UiPressReporter)
public:
    std::string key;
};
HF_TYPE(UiPressReporter, "Survival.Tutorial.UiPressReporter", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(UiPressReporter, key)

}  // namespace game::general
