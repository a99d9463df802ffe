#pragma once
// A developer switch: whenever it is enabled it deactivates every listed object.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HideCheat : public platform::Behaviour {
    HF_TYPE_BODY(HideCheat)
public:
    // Scene setting.
    std::vector<platform::WeakRef<platform::GameObject>> objects;

protected:
    void OnEnable() override;
};
HF_TYPE(HideCheat, "Survival.Locations.HideCheat", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HideCheat, objects)

} // namespace game
