#pragma once
// What the player's fighting tells the HUD and the death screen.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BaseCharacterController;

// The enemy the HUD shows as the target, or none.
struct TargetEnemyEvent : framework::IEvent {
    HF_EVENT_BODY(TargetEnemyEvent)
    TargetEnemyEvent() = default;
    explicit TargetEnemyEvent(BaseCharacterController* target) : Target(target) {}
    platform::WeakRef<BaseCharacterController> Target;
};
HF_TYPE(TargetEnemyEvent, "Survival.Events.TargetEnemyEvent", HF_BASES(framework::IEvent), .module = "Game")

// The player's health reached zero; the death screen follows it.
struct PlayerHealthZeroEvent : framework::IEvent {
    HF_EVENT_BODY(PlayerHealthZeroEvent)
};
HF_TYPE(PlayerHealthZeroEvent, "Survival.Events.PlayerHealthZeroEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
