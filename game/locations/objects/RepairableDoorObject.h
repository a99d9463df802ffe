#pragma once
// A door that opens once the items of its blueprint are handed over through
// the required-items panel; it reports itself repaired instead of playing the
// door's own opening. Unnamed, it takes the location's next
// "InteractionObject_" name so its open state is saved.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RepairableDoorObject : public DoorObject {
    HF_TYPE_BODY(RepairableDoorObject)
public:
    static constexpr const char* kNamePrefix = "InteractionObject_";
    static constexpr const char* kRepairedLog = "Everything is repaired";

    platform::Sprite* Icon() override;
    void Open() override;
    void OpenSilently() override;
    // Closed again and usable; nothing in the game calls it.
    void ResetRepair();

protected:
    void Awake() override;

private:
    bool MarkRepaired();
};
HF_TYPE(RepairableDoorObject, "Survival.Interactables.RepairableDoorObject", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(RepairableDoorObject, DoorObject)

} // namespace game
