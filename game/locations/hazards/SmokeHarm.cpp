/*
 * Runs the gas as its own routine in place of the inherited hurt loop, which these trigger
 * overrides do not start. Entry sets inside_, may publish messages on the game's bus and starts
 * the routine, which asks the emitter before each hit.
 */
#include "game/locations/hazards/SmokeHarm.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/traps/FanGenerator.h"
#include "game/locations/hazards/SmokeEmissionTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

void SmokeHarm::Start() {
    emitter_ = platform::WeakRef<SmokeEmissionTrigger>(GetComponent<SmokeEmissionTrigger>());
}

void SmokeHarm::Tell(const char* key) const {
    GameManager* manager = GameManager::Instance();
    framework::EventManager* bus = manager ? manager->Bus() : nullptr;
    // Without a manager or a bus the message is dropped.
    if (bus) bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(key)));
}

void SmokeHarm::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    inside_ = true;
    if (showMessages) {
        if (const FanGenerator* fan = GetComponentInParent<FanGenerator>(true)) {
            // The two checks are independent: a stopped fan in a trap room sends both messages,
            // ventilation first.
            if (!fan->IsRunning()) Tell(kStartVentilation);
            if (fan->IsTrap()) Tell(kInTrap);
        }
    }
    // A player back before the wait ends finds the old routine still running, so quick exits and
    // entries add no extra hits.
    if (!gas_.IsRunning()) gas_ = StartRoutine(Gas());
}

void SmokeHarm::OnTriggerExit(platform::Collider& other) {
    if (IsPlayerCollider(other)) inside_ = false;
}

platform::Routine SmokeHarm::Gas() {
    const platform::WeakRef<SmokeHarm> self(this);
    while (inside_) {
        const SmokeEmissionTrigger* emitter = emitter_.Get();
        // A quiet emitter skips the hit but not the wait, so the gas tries again one interval
        // later.
        if (!emitter || emitter->Emitting()) HurtPlayer(DamageType::ToxicGas);
        co_await platform::WaitSeconds(interval);
        if (!self.Get()) co_return;
    }
}

} // namespace game
