#pragma once
// A broken radio station the player repairs with items: using it opens its
// trigger's required-items panel; once the panel has taken the items the
// station is open for good (tagged "DoorOpen", its animators started,
// unusable). The open flag is what the location's door records keep.

#include <vector>

#include "game/locations/doors/DoorObject.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RadioStationObject : public DoorObject {
    HF_TYPE_BODY(RadioStationObject)
public:
    static constexpr const char* kStartTrigger = "StartAnimation";

    std::vector<platform::WeakRef<platform::Animator>> animators;

    // The class-wide "icon_craft", loaded once (the repairable door shows it too).
    static platform::Sprite* CraftIcon();

    platform::Sprite* Icon() override;
    // Opens the required-items panel; no count and no notification.
    void Interact() override;
    // The panel took the listed items.
    void CompleteRequirements() override { Repair(); }
    void Open() override { Repair(); }
    void OpenSilently() override { Repair(); }

protected:
    void Awake() override;

private:
    void Repair();
};
HF_TYPE(RadioStationObject, "Survival.Interactables.RadioStationObject", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(RadioStationObject, DoorObject, animators)

} // namespace game
