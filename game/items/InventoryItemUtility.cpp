/*
 * Splits amounts into stacks that respect each item's maximum, for plain rows and for live items,
 * and applies item stats to a character. Both kinds of split go through Pieces, after UsableMax
 * has turned an unusable maximum into 0, its sign for "do not split". Definitions and new items
 * come from the current ItemController; when there is none, nothing new is created.
 */
#include "game/items/InventoryItemUtility.h"

#include <algorithm>
#include <string>

#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// A missing controller ends in the same warning as an unknown id, so the message alone does not
// prove that the row is wrong.
const IItemBase* Definition(std::uint32_t id) {
    ItemController* controller = ItemController::Controller();
    const IItemBase* definition = controller ? controller->TryGetItemConfig(id) : nullptr;
    if (!definition) platform::Log::Warning("No item definition has the id " + std::to_string(id) + "; its row is left out");
    return definition;
}

// The item's maximum, or 0 when it is below 1 (warned): the caller then keeps
// the whole amount in one piece.
std::uint32_t UsableMax(std::uint32_t max, std::uint32_t id) {
    if (max >= 1) return max;
    platform::Log::Warning("The item " + std::to_string(id) +
                           " has a maximum stack size below 1; its amount stays in one stack");
    return 0;
}

// The stack sizes an amount splits into: pieces of at most max (max 0: one piece).
std::vector<std::uint32_t> Pieces(std::uint32_t amount, std::uint32_t max) {
    std::vector<std::uint32_t> pieces;
    // Needs its own branch: in the loop below a maximum of 0 would give pieces of 0 and never
    // reduce the amount.
    if (max == 0) {
        if (amount > 0) pieces.push_back(amount);
        return pieces;
    }
    // Full stacks come first and the remainder last: 25 with a maximum of 10 gives 10, 10, 5. An
    // amount of 0 gives no pieces.
    while (amount > 0) {
        const std::uint32_t piece = std::min(amount, max);
        pieces.push_back(piece);
        amount -= piece;
    }
    return pieces;
}

}  // namespace

void InventoryItemUtility::SetItemProperties(ICharacterStats* character, const std::vector<StatDecorator>& stats,
                                             std::string_view action, bool fireEvents) {
    if (!character) return;
    // The sign carries the direction, so "UnUse" reverses "Use" only when it is given the same
    // stat list.
    float multiplier = 1;
    if (action == "UnUse") {
        multiplier = -1;
    } else if (action != "Use") {
        platform::Log::Warning("Action " + std::string(action) + " not found (Going with default use)");
    }
    for (const StatDecorator& stat : stats) character->Stats().Set(stat, multiplier, fireEvents);
}

std::vector<ItemAmount> InventoryItemUtility::ItemsToAmounts(const std::vector<InventoryItemBase*>& items) {
    std::vector<ItemAmount> rows;
    for (InventoryItemBase* item : items) {
        if (!item || !item->IsAlive()) continue;
        // An empty stack gives no pieces whatever the maximum is; using 1 here avoids a warning
        // about a maximum that does not matter.
        const std::uint32_t max = item->CurrentStackSize() > 0 ? UsableMax(item->MaxStackSize(), item->ID()) : 1;
        for (std::uint32_t piece : Pieces(item->CurrentStackSize(), max)) rows.emplace_back(item->ID(), piece);
    }
    return rows;
}

InventoryItemBase* InventoryItemUtility::CreateItem(const ItemAmount& row) {
    ItemController* controller = ItemController::Controller();
    // The definition is checked before anything is created, so an unknown id leaves no half-made
    // item. The row's amount is then set as it is, even above the maximum.
    if (!Definition(row.ItemId()) || !controller) return nullptr;
    InventoryItemBase& item = controller->InstantiateItemView(row.ItemId());
    item.CurrentStackSize(row.Amount());
    return &item;
}

std::vector<InventoryItemBase*> InventoryItemUtility::CreateItems(const std::vector<ItemAmount>& rows,
                                                                  bool abideMaxStackSize) {
    std::vector<InventoryItemBase*> items;
    ItemController* controller = ItemController::Controller();
    for (const ItemAmount& row : rows) {
        const IItemBase* definition = Definition(row.ItemId());
        // Skips only this row. The result can therefore be shorter than the input, and positions
        // in the two lists need not match.
        if (!definition || !controller) continue;
        if (!abideMaxStackSize) {
            items.push_back(CreateItem(row));
            continue;
        }
        for (std::uint32_t piece : Pieces(row.Amount(), UsableMax(definition->MaxStackSize(), row.ItemId()))) {
            InventoryItemBase& item = controller->InstantiateItemView(row.ItemId());
            item.CurrentStackSize(piece);
            items.push_back(&item);
        }
    }
    return items;
}

std::vector<ItemAmount> InventoryItemUtility::EnforceMaxStackSize(const ItemAmount& row) {
    std::vector<ItemAmount> rows;
    const IItemBase* definition = Definition(row.ItemId());
    if (!definition) return rows;
    const std::uint32_t max = definition->MaxStackSize();
    // A row that fits is returned unchanged, including a row of 0, which ItemsToAmounts would
    // drop.
    if (row.Amount() <= max) {
        rows.push_back(row);
        return rows;
    }
    for (std::uint32_t piece : Pieces(row.Amount(), UsableMax(max, row.ItemId())))
        rows.emplace_back(row.ItemId(), piece);
    return rows;
}

std::vector<ItemAmount> InventoryItemUtility::EnforceMaxStackSize(const std::vector<ItemAmount>& rows) {
    std::vector<ItemAmount> result;
    EnforceMaxStackSize(rows, result);
    return result;
}

// Appends to the buffer without clearing it, so results of several calls can be gathered. The
// buffer must not be the same vector as rows: inserting while looping over it would invalidate the
// loop.
void InventoryItemUtility::EnforceMaxStackSize(const std::vector<ItemAmount>& rows, std::vector<ItemAmount>& buffer) {
    for (const ItemAmount& row : rows) {
        std::vector<ItemAmount> pieces = EnforceMaxStackSize(row);
        buffer.insert(buffer.end(), pieces.begin(), pieces.end());
    }
}

std::vector<InventoryItemBase*> InventoryItemUtility::EnforceMaxStackSize(InventoryItemBase* item) {
    std::vector<InventoryItemBase*> items;
    if (!item || !item->IsAlive()) return items;
    const std::uint32_t stack = item->CurrentStackSize();
    const std::uint32_t max = item->MaxStackSize();
    items.push_back(item);
    if (stack <= max) return items;
    ItemController* controller = ItemController::Controller();
    const std::vector<std::uint32_t> pieces = Pieces(stack, UsableMax(max, item->ID()));
    // A single piece means the maximum was below 1. In that case, or without a controller to make
    // more items, the original keeps its whole amount, so no units are lost.
    if (pieces.size() < 2 || !controller) return items;
    // With a stack of 25 and a maximum of 10, the original drops to 10 and two new items take 10
    // and 5. The new ones are only returned, so the caller has to place them.
    item->CurrentStackSize(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        InventoryItemBase& extra = controller->InstantiateItemView(item->ID());
        extra.CurrentStackSize(pieces[i]);
        items.push_back(&extra);
    }
    return items;
}

std::vector<InventoryItemBase*> InventoryItemUtility::EnforceMaxStackSize(const std::vector<InventoryItemBase*>& items) {
    std::vector<InventoryItemBase*> result;
    for (InventoryItemBase* item : items) {
        // Null and dead items give an empty list and so vanish from the result; the others keep
        // their order, each followed by its own extra stacks.
        std::vector<InventoryItemBase*> pieces = EnforceMaxStackSize(item);
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result;
}

}  // namespace game
