/*
 * Settles the crate's item and amount on waking, then turns strikes into experience, effects and
 * finally the payout. Interact counts HitCount down and hands over to PayYield, which calls Break
 * only after yield_ reports a full delivery. Awake has to run before the first strike, since
 * IsAvailable, which gates strikes, reads the item and amount it sets.
 */
#include "game/locations/objects/WoodenBoxObject.h"

#include <cmath>

#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "ui/audio/VolumeController.h"

namespace game {

void WoodenBoxObject::Awake() {
    if (fixedItem || candidateItems.empty()) {
        if (!fixedItem) platform::Log::Error(Name() + ": a rolled crate without candidate items grants nothing", this);
        itemId_ = fixedItem ? fixedItemId : 0;
        // An amount of 0 keeps IsAvailable false, so a rolled crate without candidates takes no
        // strike.
        amount_ = fixedItem ? fixedAmount : 0;
        return;
    }
    // A source of the crate's own, seeded by its scene, name and place, so the
    // roll takes nothing from the game's shared draws.
    std::uint32_t seed = 2166136261u;
    const platform::Vector3 at = GetTransform().Position();
    // The coordinates go in as whole tenths cut toward zero: x = 12.37 gives 123. y is left out,
    // so crates with the same scene, name and tenths of x and z start from the same seed.
    const std::string key = GetGameObject().GetScene().name + "/" + GetGameObject().Name() + "/" +
                            std::to_string(static_cast<int>(at.x * 10)) + "," + std::to_string(static_cast<int>(at.z * 10));
    for (const char c : key) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    platform::RandomSource draws(seed);
    itemId_ = candidateItems[static_cast<std::size_t>(draws.Range(0, static_cast<int>(candidateItems.size())))];
    // With maxAmount 3 a draw of 2.9 becomes 2; a maxAmount of 0 counts as 1, which keeps the
    // range from running backwards.
    const float top = static_cast<float>(maxAmount < 1 ? 1 : maxAmount);
    // Truncated: the maximum itself comes only from an exact draw.
    amount_ = static_cast<std::uint32_t>(std::trunc(draws.Range(1.0f, top)));
    if (amount_ < 1) amount_ = 1;
}

bool WoodenBoxObject::IsAvailable() {
    ItemGrantService* grants = ItemGrantService::Instance();
    // Room for one unit is enough to strike, because PayYield can leave the rest owed.
    return grants && amount_ > 0 && grants->CanAddItems(itemId_, 1);
}

void WoodenBoxObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    // After the last strike only the rest is paid, without experience.
    if (yield_.Started()) {
        PayYield();
        return;
    }
    if (GameManagerExperienceController* experience = Experience()) experience->AddExperience(Exp);
    StrikeEffect();
    // With HitCount 5, four strikes play the hit sound and the fifth pays; a count of 0 or 1 pays
    // on the first strike.
    if (--HitCount <= 0) {
        HitCount = 0;
        PayYield();
    } else {
        PlaySound(hitSound);
    }
}

void WoodenBoxObject::PayYield() {
    if (!yield_.Deliver(itemId_, amount_, rewardMultiplier, kSource)) {
        platform::Log::Info(Name() + ": " + std::to_string(yield_.Owed().value_or(0)) + " still owed", this);
        return;
    }
    if (MiaQuests* quests = MiaQuests::Instance()) quests->AddProgress(MiaQuestType::HarvestStoneNodes);
    Break();
}

void WoodenBoxObject::Break() {
    usable = false;
    PlaySound(breakSound);
    if (platform::Prefab* broken = brokenTemplate.Get())
        platform::Instantiate(*broken, GetTransform().Position(), GetTransform().Rotation(), GetTransform().Parent());
    NotifyInteracted();
    platform::Destroy(GetGameObject());
}

void WoodenBoxObject::StrikeEffect() {
    platform::Prefab* particles = particleTemplate.Get();
    if (!particles) return;
    platform::GameObject* effect = platform::Instantiate(*particles, GetTransform().Position(), GetTransform().Rotation());
    if (!effect) return;
    if (auto* system = effect->GetComponentInChildren<platform::ParticleSystem>()) system->Emit(kStrikeParticles);
    platform::Destroy(*effect, static_cast<float>(particleLifetime));
}

void WoodenBoxObject::PlaySound(const platform::WeakRef<platform::AudioClip>& clip) {
    // Played at a point in the scene and not from a source on the crate, which Break destroys soon
    // after asking for the sound.
    if (platform::AudioClip* played = clip.Get())
        platform::AudioSource::PlayClipAtPoint(*played, GetTransform().Position(), audio::VolumeController::CurrentSoundVolume());
}

} // namespace game
