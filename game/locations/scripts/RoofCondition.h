#pragma once
// What several roofs share: one visibility flag per roof and the objects
// (inner walls, furniture) shown only while every flagged roof is shown.
#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RoofCondition : public platform::Behaviour {
    HF_TYPE_BODY(RoofCondition)
public:
    std::vector<std::uint8_t> flags;  // 0 or 1, one per roof
    std::vector<platform::WeakRef<platform::GameObject>> objects;

    bool AllShown() const;
};
HF_TYPE(RoofCondition, "Survival.Locations.RoofCondition", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RoofCondition, flags, objects)

// Two flags a room's scripts keep; data only.
class RoomController : public platform::Behaviour {
    HF_TYPE_BODY(RoomController)
public:
    std::vector<std::uint8_t> flags = {0, 0};
};
HF_TYPE(RoomController, "Survival.Locations.RoomController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RoomController, flags)

} // namespace game
