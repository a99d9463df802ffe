/*
 * Ties hint marker, hint flag and payout together for pickups that teach a hint or carry a seed.
 * ArmHint prepares the trigger volume, the trigger handlers switch the marker, and Interact pays
 * out. An incomplete take leaves the object in place, so a later use can deliver the rest.
 */
#include "game/locations/pickups/HintedPickups.h"

#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/RandomSelectUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"

namespace game {

void HintedPickup::ArmHint() {
    auto* volume = GetComponent<platform::SphereCollider>();
    if (!Manager() || !volume) return;
    if (HintGiven())
        volume->SetEnabled(false);
    else
        volume->radius = maxRange;
}

void HintedPickup::ShowMarker(bool shown) {
    if (platform::GameObject* marker = hintMarker.Get()) marker->SetActive(shown);
}

void HintedPickup::OnTriggerEnter(platform::Collider& other) {
    // The flag is read again here because another pickup may have set it after ArmHint ran.
    if (other.GetGameObject().CompareTag("Player") && Manager() && !HintGiven()) ShowMarker(true);
}

void HintedPickup::OnTriggerExit(platform::Collider& other) {
    if (HideOnLeave() && other.GetGameObject().CompareTag("Player") && Manager() && !HintGiven()) ShowMarker(false);
}

void PineLogPickUpObject::Start() {
    PickupBase::Start();
    ArmHint();
}

bool PineLogPickUpObject::HintGiven() const {
    GameManagerHintsController* hints = Hints();
    // Without a hints controller the hint counts as given, so no marker appears.
    return !hints || hints->HintTwo();
}

void PineLogPickUpObject::GiveHint() {
    if (GameManagerHintsController* hints = Hints(); hints && !hints->HintTwo()) hints->SetHintTwo(true);
}

void PineLogPickUpObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    GiveHint();
    PlayPickupSoundOnce();
    if (!Take("Pickup", true)) return;
    NotifyInteracted();
    Remove(1.0f);
}

bool SeedPlant::IsAvailable() { return PickupBase::IsAvailable(); }

bool SeedPlant::TakeWithSeed(bool experienceFirst) {
    // The result is kept and not returned at once, so the seed is tried even when the plant's
    // items did not all fit.
    const bool items = Take("Yucca", experienceFirst);
    if (!rolledOnce_) {
        // Set whatever the draw says, so a use repeated for owed items cannot roll again. At
        // seedChance 0.6 a draw of 0.59 goes on to the table, while 0.6 gives no seed.
        rolledOnce_ = true;
        const float draw = platform::Random::Value();
        if (seedChance >= 1.0f || draw < seedChance) {
            std::vector<const SeedData*> table;
            for (const SeedData& seed : seeds) table.push_back(&seed);
            if (const SeedData* picked = RandomSelectUtils::PickWeighted(table))
                rolled_ = static_cast<std::size_t>(picked - seeds.data());
        }
    }
    // An index past the end of a shortened table counts as no seed, and no seed means nothing is
    // owed.
    const SeedData* seed = rolled_ && *rolled_ < seeds.size() ? &seeds[*rolled_] : nullptr;
    const bool seedDone = !seed || seedYield_.Deliver(seed->itemId, seed->count, rewardMultiplier, "Yucca");
    return items && seedDone;
}

void WheatObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    if (!TakeWithSeed(true)) return;
    NotifyInteracted();
    Remove(1.0f);
}

bool YuccaObject::HintGiven() const {
    GameManagerHintsController* hints = Hints();
    return !hints || hints->HintYucca();
}

void YuccaObject::GiveHint() {
    if (GameManagerHintsController* hints = Hints(); hints && !hints->HintYucca()) hints->SetHintYucca(true);
}

void YuccaObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    const bool done = TakeWithSeed(false);
    // Reached after a partial take too, so the hint does not wait for the full delivery.
    GiveHint();
    PlayPickupSoundOnce();
    if (!done) return;
    NotifyInteracted();
    Remove(1.0f);
}

} // namespace game
