#include "game/locations/objects/RadioStationObject.h"

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Sprite* RadioStationObject::CraftIcon() {
    static platform::Sprite* craft = platform::Resources::Load<platform::Sprite>("icon_craft");
    return craft;
}

void RadioStationObject::Awake() {
    TakeTrigger();
    GetGameObject().SetTag(kClosedTag);
    interactionType = InteractionKind::Interacting;
    CraftIcon();
}

platform::Sprite* RadioStationObject::Icon() { return CraftIcon(); }

void RadioStationObject::Interact() {
    if (!HasTrigger() || isOpen_) return;
    // The trigger's window lists the items; the inventory keeps this station
    // as the panel's current object until the items are taken.
    UseTrigger();
}

void RadioStationObject::Repair() {
    GetGameObject().SetTag(kOpenTag);
    isOpen_ = true;
    for (const auto& entry : animators)
        if (platform::Animator* animator = entry.Get()) animator->SetTrigger(kStartTrigger);
    usable = false;
}

} // namespace game
