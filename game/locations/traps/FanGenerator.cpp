#include "game/locations/traps/FanGenerator.h"

#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/hazards/Fan_Bunker.h"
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
    FindParts();
    if (platform::ParticleSystem* effect = particles_.Get()) effect->Play();
}

void FanGenerator::FindParts() {
    if (!sound_.Get()) sound_ = GetGameObject().GetComponentInChildren<platform::AudioSource>(true);
    if (!particles_.Get()) particles_ = GetGameObject().GetComponentInChildren<platform::ParticleSystem>(true);
    // The blocker and the trap trigger are scene settings; a missing one is skipped.
    if (!blocker.Get()) platform::Log::Warning("[Traps] " + GetGameObject().Name() + " has no blocker", this);
    if (!trapTrigger.Get())
        platform::Log::Warning("[Traps] " + GetGameObject().Name() + " has no trap trigger", this);
}

void FanGenerator::SetRunning(bool on) {
    running_ = on;
    if (platform::ParticleSystem* effect = particles_.Get()) effect->emission.enabled = on;
    if (platform::GameObject* wall = blocker.Get()) wall->SetActive(!on);
    if (SelectionMarkerController* marker = SelectionMarker()) marker->SetState(on);
    for (const auto& each : fans)
        if (Fan_Bunker* fan = each.Get()) on ? fan->StopFan() : fan->StartFan();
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
    if (!flags.IsOpen) trapped_ = flags.StateFlag;
}

void FanGenerator::OnTriggerEnter(platform::Collider& other) {
    if (!UsableByTrigger() || !IsPlayerCollider(other)) return;
    DoorObject* shut = door.Get();
    // Only a door it slammed is opened again: a locked card door the player
    // came round stays locked.
    reopensDoor_ = shut && shut->IsOpen();
    if (shut) shut->Close();
    trapped_ = true;
    Arm();
    platform::Log::Info("[Traps] " + GetGameObject().Name() + " shut the door on the player", this);
    StartRoutine(DoorRoutine());
    if (platform::BoxCollider* volume = GetComponent<platform::BoxCollider>()) volume->SetEnabled(false);
}

platform::Routine FanGenerator::DoorRoutine() {
    const platform::WeakRef<FanGenerator> self(this);
    if (!door.Get() || !trapped_ || !reopensDoor_) co_return;
    co_await platform::WaitSeconds(doorReopenDelay);
    FanGenerator* generator = self.Get();
    if (!generator) co_return;
    if (DoorObject* shut = generator->door.Get()) shut->Open();
}

} // namespace game
