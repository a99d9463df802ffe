/*
 * Shows an object while the player's collider is in the trigger and hides it through a delayed
 * routine. Start hides it first and looks up the floor switch; without one, idle_ makes both
 * trigger handlers return at once. At most one hide is pending, held in hiding_: entering cancels
 * it, and another exit replaces it.
 */
#include "game/locations/popups/SetPortalActiveTrigger.h"

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/popups/ShiftHeroPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

void SetPortalActiveTrigger::Start() {
    if (platform::GameObject* shown = portal.Get()) shown->SetActive(false);
    floorSwitch_ = platform::WeakRef<ShiftHeroPosition>(platform::FindObjectOfType<ShiftHeroPosition>());
    if (!floorSwitch_) {
        idle_ = true;
        platform::Log::Warning("[Floors] The portal trigger " + GetGameObject().Name() +
                                   " has no floor switch in its scene and stays off",
                               this);
    }
}

void SetPortalActiveTrigger::OnTriggerEnter(platform::Collider& other) {
    if (idle_ || !IsPlayerCollider(other)) return;
    // Back before it went out: the earlier leave no longer counts.
    if (hiding_.IsRunning()) StopRoutine(hiding_);
    if (platform::GameObject* shown = portal.Get()) shown->SetActive(true);
}

void SetPortalActiveTrigger::OnTriggerExit(platform::Collider& other) {
    if (idle_ || !IsPlayerCollider(other)) return;
    const ShiftHeroPosition* floorSwitch = floorSwitch_.Get();
    // A countdown left from an earlier exit would otherwise hide the portal too early.
    if (hiding_.IsRunning()) StopRoutine(hiding_);
    // Busy is noted at the exit because a switch lasts about 2 s and is normally over before the 5
    // s delay ends.
    hiding_ = StartRoutine(HideLater(floorSwitch && floorSwitch->Busy()));
}

platform::Routine SetPortalActiveTrigger::HideLater(bool duringSwitch) {
    const platform::WeakRef<SetPortalActiveTrigger> self(this);
    co_await platform::WaitSeconds(delay);
    if (!self.Get()) co_return;
    // A switch still running or begun during the delay counts too. With the defaults the portal
    // goes off after 5 s, or 5 + 3 = 8 s.
    if (const ShiftHeroPosition* floorSwitch = floorSwitch_.Get(); duringSwitch || (floorSwitch && floorSwitch->Busy())) {
        co_await platform::WaitSeconds(kSwitchExtra);
        if (!self.Get()) co_return;
    }
    if (platform::GameObject* shown = portal.Get()) shown->SetActive(false);
}

} // namespace game
