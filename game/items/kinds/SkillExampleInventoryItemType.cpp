/*
 * Applies the item's stats to the player and plays an optional sound when the item is used.
 * UseHandler lets the base refuse first, then reaches the stats through NotifyItemUsed, so a
 * refused use changes no stats and makes no sound.
 */
#include "game/items/kinds/SkillExampleInventoryItemType.h"

#include <iterator>

#include "game/items/kinds/ItemKindHelpers.h"
#include "game/items/stats/StatsCollection.h"
#include "ui/audio/AudioManager.h"

namespace game {

std::unique_ptr<InventoryItemBase> SkillExampleInventoryItemType::Clone() const {
    auto copy = std::make_unique<SkillExampleInventoryItemType>();
    copy->SetItemBase(DefinitionOrNull());
    // The clip is shared with the copy, not duplicated.
    copy->audioClipWhenUsed = audioClipWhenUsed;
    return copy;
}

ItemInfo SkillExampleInventoryItemType::GetInfo() const {
    ItemInfo rows = InventoryItemBase::GetInfo();
    // The size check keeps the erase valid for lists of zero or one row.
    if (rows.size() > 1) rows.erase(std::next(rows.begin()));
    return rows;
}

void SkillExampleInventoryItemType::NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) {
    InventoryItemBase::NotifyItemUsed(amount, alsoNotifyCollection);
    if (StatsCollection* stats = kinds::PlayerStats()) stats->SetAll(ItemStats(), 1.0f, true);
}

std::int32_t SkillExampleInventoryItemType::UseHandler() {
    const std::int32_t used = InventoryItemBase::UseHandler();
    if (used < 0) return used;
    NotifyItemUsed(1, true);
    if (audioClipWhenUsed) audio::AudioManager::PlayClip(audioClipWhenUsed);
    return 1;
}

}  // namespace game
