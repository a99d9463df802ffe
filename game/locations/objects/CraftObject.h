#pragma once
// The front of a workbench, a vehicle or a chest: using it uses its trigger,
// which opens the window of what it fronts. Tagged "Bench"; a vehicle's front
// (with a TransportTrigger) is a transport. One set unavailable takes no use
// (its interaction type becomes None) and explains itself when one still
// arrives.

#include "game/locations/interactables/InteractableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

namespace general {
class TriggerBase;
}

class CraftObject : public InteractableObject {
    HF_TYPE_BODY(CraftObject)
public:
    static constexpr const char* kUnavailableMessage = "Transport_Popup/Transport_not_available";

    platform::WeakRef<platform::Sprite> ownIcon;
    bool available = true;

    // Its own icon, else the class-wide "icon_craft".
    platform::Sprite* Icon() override;
    void Interact() override;

protected:
    void Awake() override;

private:
    platform::WeakRef<general::TriggerBase> trigger_;
};
HF_TYPE(CraftObject, "Survival.Interactables.CraftObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(CraftObject, InteractableObject, ownIcon, available)

} // namespace game
