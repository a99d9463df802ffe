/*
 * Turns a player's entry into a running hazard, provided the doors allow it, and switches all
 * effects through SetHazard in both directions. Walking out changes nothing here: the hazard runs
 * until StopHazard is called.
 */
#include "game/locations/hazards/DoorHazardTrigger.h"

#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/PlayerCollider.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"

namespace game {

void DoorHazardTrigger::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void DoorHazardTrigger::PlayerEntered() {
    const CardAccessObject* card = cardAccessDoor.Get();
    const DoorObject* plain = door.Get();
    // One open door is enough, so a closed card door with an open plain door still starts the
    // hazard. With neither reference set, entry alone starts it.
    const bool guardsNothing = !card && !plain;
    if (!guardsNothing && !(card && card->IsOpen()) && !(plain && plain->IsOpen())) return;
    SetHazard(true);
    platform::Log::Info("[Traps] The hazard behind " + GetGameObject().Name() + " starts", this);
}

void DoorHazardTrigger::StopHazard() { SetHazard(false); }

void DoorHazardTrigger::SetHazard(bool on) {
    on_ = on;
    for (const auto& entry : effects) {
        platform::ParticleSystem* effect = entry.Get();
        if (!effect) continue;
        platform::GameObject& object = effect->GetGameObject();
        if (on)
            effect->Play();
        else
            effect->Stop();
        // Sound and box volume are looked up on the effect's own object, and either may be absent.
        if (auto* sound = object.GetComponent<platform::AudioSource>()) {
            if (on)
                sound->Play();
            else
                sound->Stop();
        }
        if (auto* volume = object.GetComponent<platform::BoxCollider>()) volume->SetEnabled(on);
    }
}

} // namespace game
