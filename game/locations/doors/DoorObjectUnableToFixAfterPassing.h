#pragma once
// A door that shuts behind the player: when the player leaves its trigger
// volume while it is open it closes ("Close" clip and its sound) and is usable
// again. Without a unique name on a saved location it takes "BunkerDoor_" and
// the next number of the location's object counter, so two unnamed doors
// never share a record.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DoorObjectUnableToFixAfterPassing : public DoorObject {
    HF_TYPE_BODY(DoorObjectUnableToFixAfterPassing)
public:
    static constexpr const char* kNamePrefix = "BunkerDoor_";

    platform::Sprite* Icon() override { return PassingIcon(); }
    // Its own class-wide "icon_opendoor".
    static platform::Sprite* PassingIcon();

    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Awake() override;
};
HF_TYPE(DoorObjectUnableToFixAfterPassing, "Survival.Interactables.DoorObjectUnableToFixAfterPassing",
        HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(DoorObjectUnableToFixAfterPassing, DoorObject)

} // namespace game
