/*
 * Start puts a trigger sphere on the object and arms it. A player's entry then checks the wall and
 * the tools at hand, publishes the warning and raises OnMessageShow. MessageFlag hears that event
 * and adds to a stored count.
 */
#include "game/locations/raiders/TriggerMessage.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/interactables/LocationInteraction.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/physics/SphereCollider.h"

namespace game {

platform::Event<>& TriggerMessage::OnMessageShow() {
    static platform::Event<> event;
    return event;
}

void TriggerMessage::Start() {
    // A wall set in the scene wins; otherwise the one on this same object is taken.
    if (!wall.Get()) wall = platform::WeakRef<AnothersWallObject>(GetComponent<AnothersWallObject>());
    AnothersWallObject* target = wall.Get();
    if (!target) return;
    // The list is copied once, so later changes to the wall's tools are not seen here.
    requiredTools_ = target->requiredTools;
    auto& sphere = GetGameObject().AddComponent<platform::SphereCollider>();
    sphere.radius = radius;
    sphere.SetIsTrigger(true);
    armed_ = true;
}

void TriggerMessage::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void TriggerMessage::PlayerEntered() {
    AnothersWallObject* target = wall.Get();
    if (!armed_ || !target || target->IsDestroyed()) return;
    // Only the yes or no matters; the tool and item found are dropped. Without an interaction
    // instance the check is skipped and the warning shows.
    if (const LocationInteraction* interaction = LocationInteraction::Instance()) {
        ToolKind tool = ToolKind::None;
        InventoryItemBase* item = nullptr;
        if (interaction->FindUsableTool(requiredTools_, tool, item)) return;
    }
    if (framework::EventManager* bus = InteractableObject::Bus())
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kMessageKey)));
    // Raised even without a bus, so the warning is still counted.
    OnMessageShow().Invoke();
}

void MessageFlag::OnEnable() { shown_ = TriggerMessage::OnMessageShow().Connect([this] { OnMessage(); }); }

void MessageFlag::OnDisable() { shown_.Disconnect(); }

void MessageFlag::OnMessage() {
    // The mark is set only after a write, so a warning that comes before the tables exist does not
    // use up this instance's one count.
    if (counted_ || !PrefsStore::Tables()) return;
    PrefsStore::SetInt(kKey, PrefsStore::GetInt(kKey, 0) + 1);
    counted_ = true;
}

} // namespace game
