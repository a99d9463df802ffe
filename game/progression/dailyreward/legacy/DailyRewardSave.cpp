/*
 * Load and Save build the same two preference keys from the slot index, so slot 3 uses the suffix
 * "3" for both item and amount, while Icon looks the item up afresh on each call.
 */
#include "game/progression/dailyreward/legacy/DailyRewardSave.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"

namespace game {

DailyRewardSave DailyRewardSave::Load(int index) {
    const std::string suffix = std::to_string(index);
    DailyRewardSave slot;
    slot.itemID = PrefsStore::GetInt(kIdKey + suffix);
    slot.amount = PrefsStore::GetInt(kAmountKey + suffix);
    return slot;
}

void DailyRewardSave::Save(int index) const {
    const std::string suffix = std::to_string(index);
    PrefsStore::SetInt(kIdKey + suffix, itemID);
    PrefsStore::SetInt(kAmountKey + suffix, amount);
}

const platform::Sprite* DailyRewardSave::Icon() const {
    ItemController* items = ItemController::Controller();
    // Rejected before the unsigned cast, which would turn -1 into 4294967295.
    if (!items || itemID < 0) return nullptr;
    const IItemBase* item = items->TryGetItemConfig(static_cast<std::uint32_t>(itemID));
    return item ? item->ItemIcon() : nullptr;
}

}  // namespace game
