/*
 * Runs a gas room's generator and the door trap around it. Arm and Disarm share SetRunning for the
 * state that flips with the generator, and each handles the hum and the gas volume itself. Walking
 * into the collider shuts the door, arms the generator and starts a routine that may open the door
 * again. The running, trapped and disarmed flags are what other code and the location record read.
 */
#include "game/locations/traps/FanGenerator.h"

#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/hazards/Fan_Bunker.h"
#include "game/locations/hazards/SmokeHarm.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {

void FanGenerator::Awake() {
    TrapObject::Awake();
    if (PartMissing()) LookUpParts();
    // The effect plays whether or not the trap is armed; SetRunning decides through its emission
    // whether particles come out.
    if (platform::ParticleSystem* effect = particles_.Get()) effect->Play();
}

bool FanGenerator::PartMissing() {
    return !blocker.Get() || !trapTrigger.Get() || !Marker() || !sound_.Get() || !particles_.Get();
}

SelectionMarkerController* FanGenerator::Marker() {
    if (SelectionMarkerController* found = marker_.Get()) return found;
    // Without a marker of its own found by LookUpParts, the one the base class supplies is used.
    return SelectionMarker();
}

void FanGenerator::LookUpParts() {
    platform::GameObject& self = GetGameObject();
    if (auto* hum = self.GetComponentInChildren<platform::AudioSource>(true)) sound_ = hum;
    if (auto* effect = self.GetComponentInChildren<platform::ParticleSystem>(true)) particles_ = effect;
    if (auto* marker = self.GetComponentInChildren<SelectionMarkerController>(true)) marker_ = marker;
    // A smoke harm found among the children replaces a trigger set in the scene.
    if (auto* gas = self.GetComponentInChildren<SmokeHarm>(true)) trapTrigger = &gas->GetGameObject();
    // Missing parts are skipped where they are used; the two the trap needs are named.
    if (!blocker.Get()) platform::Log::Warning("[Traps] " + self.Name() + " has no blocker", this);
    if (!trapTrigger.Get()) platform::Log::Warning("[Traps] " + self.Name() + " has no trap trigger", this);
}

void FanGenerator::SetRunning(bool on) {
    running_ = on;
    if (platform::ParticleSystem* effect = particles_.Get()) effect->emission.enabled = on;
    if (platform::GameObject* wall = blocker.Get()) wall->SetActive(!on);
    if (SelectionMarkerController* marker = Marker()) marker->SetState(on);
    for (const auto& each : fans)
        if (Fan_Bunker* fan = each.Get()) on ? fan->StopFan() : fan->StartFan();
    // Written on each switch, so arming clears the flag that SavedFlags stores as IsOpen.
    disarmed_ = !on;
}

void FanGenerator::Arm() {
    GetGameObject().SetTag(kArmedTag);
    interactionType = InteractionKind::Interacting;
    SetRunning(true);
    if (platform::AudioSource* hum = sound_.Get()) hum->Stop();
    Invoke(&FanGenerator::EnableTrapTrigger, kTrapTriggerDelay);
}

void FanGenerator::EnableTrapTrigger() {
    if (platform::GameObject* volume = trapTrigger.Get()) volume->SetActive(true);
}

void FanGenerator::Disarm() {
    GetGameObject().SetTag(kDisarmedTag);
    SetRunning(false);
    // Arming leaves a call pending for 2 seconds. Disarmed after 1 second, the trap would
    // otherwise have its gas volume switched on a second later with the generator off.
    CancelInvoke(&FanGenerator::EnableTrapTrigger);
    if (platform::GameObject* volume = trapTrigger.Get()) volume->SetActive(false);
    trapped_ = false;
    if (platform::AudioSource* hum = sound_.Get()) {
        hum->loop = true;
        hum->Play();
    }
}

void FanGenerator::ApplySavedFlags(const SavedStateFlags& flags) {
    TrapObject::ApplySavedFlags(flags);
    // A disarmed record does not bring the trapped flag back, in keeping with Disarm, which clears
    // it.
    if (!flags.IsOpen) trapped_ = flags.StateFlag;
}

void FanGenerator::OnTriggerEnter(platform::Collider& other) {
    if (!UsableByTrigger() || !IsPlayerCollider(other)) return;
    DoorObject* shut = door.Get();
    // Only a door it slammed is opened again: a locked card door the player
    // came round stays locked.
    reopensDoor_ = shut && shut->IsOpen();
    if (shut) shut->Close();
    // Set before the routine starts, because DoorRoutine gives up at once when the flag is false.
    trapped_ = true;
    Arm();
    platform::Log::Info("[Traps] " + GetGameObject().Name() + " shut the door on the player", this);
    StartRoutine(DoorRoutine());
    if (platform::BoxCollider* volume = GetComponent<platform::BoxCollider>()) volume->SetEnabled(false);
}

platform::Routine FanGenerator::DoorRoutine() {
    const platform::WeakRef<FanGenerator> self(this);
    if (!door.Get() || !trapped_ || !reopensDoor_) co_return;
    // The conditions are checked only before the wait, so disarming during it does not keep the
    // door shut. The generator and its door are looked up afresh afterwards, as either may be gone
    // by then.
    co_await platform::WaitSeconds(doorReopenDelay);
    FanGenerator* generator = self.Get();
    if (!generator) co_return;
    if (DoorObject* shut = generator->door.Get()) shut->Open();
}

} // namespace game
