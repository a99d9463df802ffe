/*
 * Reaches the world, localization and audio services for the item kinds; a lookup that finds
 * nothing ends quietly, as no popup, the fallback text, silence or a null pointer.
 */
#include "game/items/kinds/ItemKindHelpers.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/audio/AudioClip.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/audio/AudioManager.h"

namespace game::kinds {

std::string TranslateOr(const std::string& term, const std::string& fallback) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(term, text) ? text : fallback;
}

void ShowNotice(const InventoryItemBase& item, const std::string& term) {
    if (ItemWorld* world = ItemWorld::Current())
        world->langDatabase.itemCannotBeUsed.Show({item.ItemName(), item.Description(), TranslateOr(term, "")});
}

void PlayItemSound(const InventoryItemBase& item) {
    // Clips are engine objects; a missing or foreign one plays nothing.
    const auto* clip = dynamic_cast<const platform::AudioClip*>(item.AudioClip());
    // The item gives out its clip as const, while the audio manager is handed a mutable pointer.
    if (clip) audio::AudioManager::PlayAudioClip(const_cast<platform::AudioClip*>(clip));
}

StatsCollection* PlayerStats() {
    ItemWorld* world = ItemWorld::Current();
    // The pointer leads into the current player's object, so fetch it for each use instead of
    // keeping it.
    return world && world->currentPlayer ? &world->currentPlayer->Stats() : nullptr;
}

}  // namespace game::kinds
