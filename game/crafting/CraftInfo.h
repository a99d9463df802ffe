#pragma once
// One crafting job: a blueprint run for Amount rounds, the collections its
// ingredients come from and its results go to, and the routine of its round.

#include <cstdint>
#include <utility>

#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/runtime/FrameScheduler.h"

namespace platform {
class AudioSource;
}

namespace game {

class BlueprintEntity;
class ICraftingActionValidator;
class ItemCollectionBase;

class CraftInfo {
public:
    CraftInfo(platform::RoutineHandle activeCraft, ICraftingActionValidator* validator,
              platform::AudioSource* audioSource, const ICraftingCategory* categoryEntity,
              const BlueprintEntity* blueprintEntity)
        : ActiveCraft(std::move(activeCraft)), SoundSource(audioSource), Blueprint(blueprintEntity),
          Category(categoryEntity), Validator(validator) {}

    platform::RoutineHandle ActiveCraft;
    platform::AudioSource* SoundSource = nullptr;
    const BlueprintEntity* Blueprint = nullptr;
    const ICraftingCategory* Category = nullptr;
    // Rounds still to run.
    std::int32_t Amount = 1;
    // The ingredients of the current round are already taken.
    bool RemovedItems = false;
    // Null: the player's inventory receives the results.
    ItemCollectionBase* StoreRewardsCollection = nullptr;
    // Null: the ingredients come from the player's inventory and home storage.
    ItemCollectionBase* RemoveItemsFromCollection = nullptr;
    ICraftingActionValidator* Validator = nullptr;

    // Without a source a warning is logged and nothing plays.
    void PlayClip(const CraftingSounds::Clip& clip) const;
    void StopSound() const;
};

} // namespace game
