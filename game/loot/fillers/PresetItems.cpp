/*
 * Prepares a box's cells and places listed items in them, as two separate steps. The caller resets
 * first, which fixes the number of cells, and the fill then works within that number. The fill
 * edits a local set of cells and hands it to the box in one go at the end.
 */
#include "game/loot/fillers/PresetItems.h"

#include <algorithm>
#include <exception>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "platform/runtime/Log.h"

namespace game {

void ResetPresetCells(BoxTrigger& box, std::size_t cells) {
    // The old items are destroyed while the box still refers to them; the next line replaces the
    // cells.
    box.DestroyItems();
    box.SetItems(ItemCells(cells));
}

void FillPresetCells(BoxTrigger& box, const std::vector<PresetItemEntry>& entries, const std::string& fillerName,
                     const platform::Object* context) {
    ItemCells cells = box.Items();
    if (entries.size() > cells.size())
        platform::Log::Error("[PresetContainerFiller] " + fillerName + " lists " + std::to_string(entries.size()) +
                                 " items for the " + std::to_string(cells.size()) + " cells of " + box.uniqueName +
                                 "; the items past the last cell are left out",
                             context);
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) {
        platform::Log::Error("[PresetContainerFiller] " + fillerName + " found no item catalogue", context);
        // Leaves before SetItems, so the box keeps the cells it had.
        return;
    }
    // With 5 entries and 3 cells the count is 3, and entries 3 and 4 are never instantiated.
    const std::size_t count = std::min(entries.size(), cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        const PresetItemEntry& entry = entries[i];
        // Caught per entry: one that cannot be made is logged, and the entries after it still go
        // into their own cells.
        try {
            InventoryItemBase& item = catalogue->InstantiateItemView(entry.itemId);
            item.CurrentStackSize(std::max(entry.amount, 1u));
            item.CurrentDurability = entry.durability;
            cells[i] = &item;
        } catch (const std::exception& error) {
            platform::Log::Error("[PresetContainerFiller] " + fillerName + " cannot make item " +
                                     std::to_string(entry.itemId) + ": " + error.what(),
                                 context);
        }
    }
    box.SetItems(std::move(cells));
}

} // namespace game
