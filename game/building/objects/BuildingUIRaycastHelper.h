#pragma once
// Tells the building screen whether the pointer is over the UI, so that a tap
// on a window is not also taken as a tap on the base behind it.
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace game {

class BuildingUIRaycastHelper : public platform::Behaviour {
    HF_TYPE_BODY(BuildingUIRaycastHelper)
public:
    // -1 in a new component, 0 once it is created.
    std::int32_t Id = -1;

    void Awake() override { Id = 0; }
    // True when a UI raycast of the current event system at the mouse pointer
    // hits any element; colliders do not count. False without an event system.
    bool IsPointerOverUi() const { return PointerOverUi(); }
    // The same test, for callers without a helper (the building camera).
    static bool PointerOverUi();
};
HF_TYPE(BuildingUIRaycastHelper, "Survival.Building.BuildingUIRaycastHelper", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BuildingUIRaycastHelper, Id)

} // namespace game
