/*
 * Fronts a station, vehicle or chest by passing the player's use on to the TriggerBase on the same
 * object. Awake settles the kind and the interaction type and keeps the trigger, and Interact
 * relies on that trigger later.
 */
#include "game/locations/objects/CraftObject.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/objects/RadioStationObject.h"
#include "game/locations/scene/TransportTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerRangeHandler.h"

namespace game {

void CraftObject::Awake() {
    // A chest's front is set as such in the scene; every other front is a craft station.
    if (objectKind != InteractableKind::Chest) objectKind = InteractableKind::Craft;
    // Checked after the craft default so that the transport trigger has the last word, even over a
    // chest.
    if (GetComponent<TransportTrigger>()) objectKind = InteractableKind::Transport;
    GetGameObject().SetTag("Bench");
    trigger_ = GetComponent<general::TriggerBase>();
    // The margin is a fixed amount, not a factor: a range of 2 gives 2.25.
    if (auto* range = GetGameObject().GetComponentInChildren<general::TriggerRangeHandler>()) range->SetRadius(maxRange + 0.25f);
    if (!available) interactionType = InteractionKind::None;
    RadioStationObject::CraftIcon();
}

platform::Sprite* CraftObject::Icon() {
    if (platform::Sprite* own = ownIcon.Get()) return own;
    return RadioStationObject::CraftIcon();
}

void CraftObject::Interact() {
    // Runs before the availability check, so the base handles a refused use as well.
    InteractableObject::Interact();
    if (!available) {
        framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
        if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr)
            bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kUnavailableMessage)));
        return;
    }
    if (general::TriggerBase* trigger = trigger_.Get()) {
        // A trigger without a range handler is marked in range by hand, and this has to come
        // before Use.
        if (!trigger->RangeHandler()) trigger->SetInRange(true);
        trigger->Use();
    }
    NotifyInteracted();
}

} // namespace game
