#pragma once
// An object of a location that may stand broken: a crafting station or a
// machine such as a generator. While broken, using it opens the repair window
// for its RepairTrigger's blueprint and never the station; once repaired,
// using it opens its CraftingLayout (an object without one has nothing more
// to open). The repair starts
// an oil rig's production, is told to the game (ItemRepairedEvent with the
// station's unique name) and is remembered under
// "RepairableStation_" + uniqueName + "_Repaired", so it outlasts a restart.
// A station that starts repaired counts in the repair statistics at once.

#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"

namespace platform {
class Sprite;
}

namespace game::inventory {

class RepairableStation : public InteractableObject, public IRepairTarget {
    HF_TYPE_BODY(RepairableStation)
public:
    static constexpr const char* kIconName = "icon_opendoor";

    std::string uniqueName;
    // The station stands broken until repaired (scene content).
    bool startsBroken = true;

    bool IsBroken() const { return broken_; }
    std::string RepairedKey() const { return "RepairableStation_" + uniqueName + "_Repaired"; }

    platform::Sprite* Icon() override;
    void Interact() override;
    void Repaired() override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool broken_ = true;
};
HF_TYPE(RepairableStation, "Survival.Repair.RepairableStation", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(RepairableStation, InteractableObject, uniqueName, startsBroken)

}  // namespace game::inventory
