/*
 * Lets a player use the trigger only after three checks in turn: the base trigger's own, the
 * required items, then the stat rows in list order. The first failure ends CanUse, so one call
 * shows at most one of the two notices made here. Items are asked of the current InventoryManager,
 * stats of the given player's InventoryPlayer. Awake reads the name used in both notices once.
 */
#include "game/items/triggers/AdvancedTrigger.h"

#include <algorithm>
#include <exception>

#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/triggers/SelectableObjectInfo.h"
#include "platform/engine/GameObject.h"

namespace game {

void AdvancedTrigger::Awake() {
    Trigger::Awake();
    auto* info = GetGameObject().GetComponent<SelectableObjectInfo>();
    triggerName = info ? info->objectName : "";
}

std::string AdvancedTrigger::RequiredItemNames() const {
    ItemController* catalogue = ItemController::Controller();
    std::string names;
    for (const ItemAmountRow& row : requiredItems) {
        if (!names.empty()) names += ", ";
        // Without a catalogue every row falls back to its id. With ids 3 and 8, where only 3 is
        // known and reads "Rope", the result is "Rope, 8".
        const IItemBase* definition = catalogue ? catalogue->TryGetItemConfig(row.ItemId) : nullptr;
        names += definition ? definition->NameLocalize() : std::to_string(row.ItemId);
    }
    return names;
}

bool AdvancedTrigger::CanUse(general::Player* player) {
    if (!Trigger::CanUse(player)) return false;
    ItemWorld* world = ItemWorld::Current();
    if (!requiredItems.empty()) {
        std::vector<ItemAmount> rows;
        for (const ItemAmountRow& row : requiredItems) rows.push_back(row.ToAmount());
        ItemController* catalogue = ItemController::Controller();
        // One unknown id fails the whole list, and HasItems is then not asked at all.
        const bool known = catalogue && std::all_of(requiredItems.begin(), requiredItems.end(), [&](const auto& row) {
                               return catalogue->TryGetItemConfig(row.ItemId) != nullptr;
                           });
        InventoryManager* manager = InventoryManager::Current();
        // An item nobody can make is never held.
        const bool holds = known && manager && manager->HasItems(rows);
        // The refusal stands without a world too; only the notice is lost.
        if (!holds) {
            if (world) world->langDatabase.cannotUseMissing.Show({triggerName, RequiredItemNames()});
            return false;
        }
    }
    // Leaving here keeps a trigger without stat rows usable when there is no world, database or
    // player inventory.
    if (statRequirements.empty()) return true;
    InventoryPlayer* inventory = InventoryPlayer::Of(player ? player : CurrentPlayer());
    const ItemDatabase* database = world ? world->itemDatabase : nullptr;
    for (const StatRequirementRow& row : statRequirements) {
        const StatDefinition* stat = nullptr;
        if (database)
            for (const StatDefinition& definition : database->statDefinitions)
                if (definition.ID == row.statId) stat = &definition;
        StatRequirement requirement;
        requirement.stat = stat;
        requirement.statValue = row.statValue;
        requirement.statRequirementKind = row.statRequirementKind;
        requirement.filterType = row.filterType;
        // A stat id missing from the database, or a player without an inventory, refuses use. The
        // notice then names an unknown stat by its number.
        const bool met = stat && inventory && requirement.CanUse(*inventory);
        if (!met) {
            const std::string statName = stat ? stat->StatName : std::to_string(row.statId);
            if (world) world->langDatabase.cannotUseOutOfRange.Show({triggerName, statName});
            return false;
        }
    }
    return true;
}

}  // namespace game
