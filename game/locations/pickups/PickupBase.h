#pragma once
// What the location's one-touch pickups share: their item, count and
// experience, availability answered for their own item, and the delivery that
// keeps what did not fit on the object (the object stays usable and is taken
// only once everything has arrived). Experience is paid once, at the first use,
// before or after the first items as the kind wants.

#include <cstdint>
#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/interactables/ItemYield.h"
#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PickupBase : public InteractableObject {
    HF_TYPE_BODY(PickupBase)
public:
    std::int32_t experience = 10;
    std::uint32_t itemCount = 2;
    std::uint32_t itemId = 0;
    // Played once, at the first use, where the pickup lies (kinds that have one).
    platform::WeakRef<platform::AudioClip> pickupSound;

    bool IsAvailable() override;
    const ItemYield& Yield() const { return yield_; }
    bool Taken() const { return taken_; }

protected:
    // Experience (once) and the items; true once nothing is owed.
    bool Take(const std::string& source, bool experienceFirst);
    void AddExperienceOnce();
    // The pickup sound at the sound-effects volume, once per pickup.
    void PlayPickupSoundOnce();
    // Unusable; removed after the delay (game time).
    void Remove(float delay);
    void SetTaken() { taken_ = true; }

private:
    ItemYield yield_;
    bool experiencePaid_ = false;
    bool soundPlayed_ = false;
    bool taken_ = false;
};
HF_TYPE(PickupBase, "Survival.Interactables.PickupBase", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(PickupBase, InteractableObject, experience, itemCount, itemId, pickupSound)

} // namespace game
