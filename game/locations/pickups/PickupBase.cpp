/*
 * Pays a pickup out over as many uses as it takes: Take can be called again until it returns true,
 * while two flags keep experience and sound to one time each.
 */
#include "game/locations/pickups/PickupBase.h"

#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/grants/ItemGrantService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "ui/audio/VolumeController.h"

namespace game {

bool PickupBase::IsAvailable() {
    ItemGrantService* grants = ItemGrantService::Instance();
    return grants && grants->CanAddItems(itemId, 1);
}

void PickupBase::AddExperienceOnce() {
    if (experiencePaid_) return;
    experiencePaid_ = true;
    if (GameManagerExperienceController* controller = Experience()) controller->AddExperience(experience);
}

void PickupBase::PlayPickupSoundOnce() {
    if (soundPlayed_) return;
    soundPlayed_ = true;
    if (platform::AudioClip* clip = pickupSound.Get())
        platform::AudioSource::PlayClipAtPoint(*clip, GetTransform().Position(), audio::VolumeController::CurrentSoundVolume());
}

bool PickupBase::Take(const std::string& source, bool experienceFirst) {
    if (experienceFirst) AddExperienceOnce();
    const bool done = yield_.Deliver(itemId, itemCount, rewardMultiplier, source);
    // In this order experience waits for the yield to start; with experienceFirst it is paid even
    // if nothing gets delivered.
    if (!experienceFirst && yield_.Started()) AddExperienceOnce();
    return done;
}

void PickupBase::Remove(float delay) {
    // The object lives on for the delay, so usable is cleared now to stop a second take.
    usable = false;
    taken_ = true;
    platform::Destroy(GetGameObject(), delay);
}

} // namespace game
