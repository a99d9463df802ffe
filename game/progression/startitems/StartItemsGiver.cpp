#include "game/progression/startitems/StartItemsGiver.h"

#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryRoot.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/startitems/StartItemsConfig.h"
#include "platform/runtime/Log.h"

namespace game {

std::uint32_t StartItemsGiver::Add(ItemCollectionBase* collection, const StartItemEntry& entry, std::uint32_t objects,
                                   std::uint32_t stack, const std::string& where) {
    ItemController* catalogue = ItemController::Controller();
    if (!collection || !catalogue || entry.ItemId == 0) return 0;
    if (!catalogue->TryGetItemConfig(entry.ItemId)) {
        platform::Log::Error("[StartItems] No item has the id " + std::to_string(entry.ItemId) + " (" + where +
                                 "); it is skipped",
                             this);
        return 0;
    }
    std::uint32_t added = 0;
    for (std::uint32_t i = 0; i < objects; ++i) {
        InventoryItemBase& item = catalogue->InstantiateItemView(entry.ItemId);
        item.CurrentStackSize(stack);
        if (collection->AddItem(&item, nullptr, true, true, false, kSource)) {
            added += stack;
            continue;
        }
        platform::Log::Warning("[StartItems] " + where + " has no room for item " + std::to_string(entry.ItemId), this);
        if (ItemWorld* world = ItemWorld::Current()) world->Destroy(&item);
    }
    return added;
}

StartItemsGiver::StartItemsGiver() {
    FirstQuestCompleted = []() -> std::optional<bool> {
        GameCore* core = GameCore::Instance();
        QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
        if (!quests || !core->ManagersInitialized()) return std::nullopt;
        // The first quest collects itself the moment it completes: either counts as done.
        return quests->IsQuestCompleted(kFirstQuest) || quests->IsQuestCollected(kFirstQuest);
    };
}

bool StartItemsGiver::TryGive() {
    if (!givenInRuns_) return true;
    const std::optional<bool> firstQuestDone = FirstQuestCompleted ? FirstQuestCompleted() : std::nullopt;
    if (!firstQuestDone) return false;
    if (!*firstQuestDone) {
        PrefsStore::SetInt(kPrefsKey, 0);
        return true;
    }
    if (PrefsStore::GetInt(kPrefsKey, 1) != 1) return true;
    InventoryRoot* root = InventoryRoot::Instance();
    if (!root || !ItemController::Controller() || !root->FindOwned(inventoryCollectionName)) return false;

    const StartItemsConfig* items = config.Get();
    std::uint32_t units = 0;
    if (items) {
        try {
            const StartItemEntry& bar = items->rows.Skillbar;
            if (bar.ItemId != 0)
                units += Add(root->FindOwned(skillbarCollectionName), bar, 1, bar.Count, skillbarCollectionName);
            for (const StartItemEntry& entry : items->Character())
                units += Add(root->FindOwned(equipmentCollectionName), entry, entry.Count, 1, equipmentCollectionName);
            for (const StartItemEntry& entry : items->rows.Inventory)
                units += Add(root->FindOwned(inventoryCollectionName), entry, 1, entry.Count, inventoryCollectionName);
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("[StartItems] ") + error.what(), this);
        }
    }
    PrefsStore::SetInt(kPrefsKey, 0);
    platform::Log::Info("[StartItems] The start items are given: " + std::to_string(units) + " units", this);
    // A save point at once: the items and the spent flag are written together,
    // so a kill can lose neither one without the other.
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(SaveRequestedEvent());
    return true;
}

}  // namespace game
