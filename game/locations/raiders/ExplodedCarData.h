#pragma once
// Which wreck a car model leaves when its trap blows: the model's object
// name and the broken-car template.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct ExplodedCarData {
    std::string carModelName;
    platform::WeakRef<platform::Prefab> brokenCarTemplate;
};
HF_RECORD(ExplodedCarData, carModelName, brokenCarTemplate)

} // namespace game
