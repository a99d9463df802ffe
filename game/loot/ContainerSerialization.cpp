/*
 * Converts an item container to its JSON text and back, borrowing the collection form in both
 * directions. Saving runs SerializeContainerModel and then ToJson; loading runs
 * ParseContainerModel and then RestoreInto, which puts newly built items into a live container. A
 * cell's place in the list is its slot, so empty cells travel along in each step.
 */
#include "game/loot/ContainerSerialization.h"

#include <cctype>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// The collection form serves both: a container text is a collection text
// without its currencies.
constexpr const char* kCollectionTail = ",\"currencies\":[]}";

} // namespace

std::string ContainerSaveKey(const std::string& uniqueName) {
    std::string key = "Stashwright_Container_";
    // "Big Box" becomes "Stashwright_Container_big_box", so names that differ only in case share a
    // key. tolower is undefined for a negative char, hence the unsigned cast.
    for (const char c : uniqueName)
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

ItemContainerSerializationModel SerializeContainerModel(const IInventoryItemContainer& container) {
    ItemContainerSerializationModel model;
    for (const auto& cell : container.Items()) {
        InventoryItemSerializationModel saved;
        if (const InventoryItemBase* item = cell.Get()) {
            saved.itemID = static_cast<std::int32_t>(item->ID());
            saved.amount = item->CurrentStackSize();
            saved.durability = item->CurrentDurability;
            for (const StatDecorator& stat : item->ItemStats())
                saved.stats.push_back({stat.StatDefinition ? stat.StatDefinition->ID : 0, stat.value,
                                       stat.actionEffect, false});
            saved.collectionName = item->ItemCollection ? item->ItemCollection->collectionName : "";
        }
        // Reached for an empty cell too, with the model's defaults, so the cells behind it do not
        // move up.
        model.items.push_back(std::move(saved));
    }
    return model;
}

std::string ToJson(const ItemContainerSerializationModel& model) {
    // The currencies stay empty here, which is what lets the fixed tail below match.
    ItemCollectionSerializationModel collection;
    collection.items = model.items;
    std::string text = ToJson(collection);
    // Drop the currencies the collection form appends: the text ends with "]}".
    if (text.size() >= std::char_traits<char>::length(kCollectionTail) &&
        text.compare(text.size() - std::char_traits<char>::length(kCollectionTail), std::string::npos,
                     kCollectionTail) == 0)
        text.replace(text.size() - std::char_traits<char>::length(kCollectionTail), std::string::npos, "}");
    return text;
}

std::optional<ItemContainerSerializationModel> ParseContainerModel(const std::string& text) {
    // The collection reader names its own model in its error; a container text
    // must not carry currencies.
    auto collection = ParseCollectionModel(text);
    if (!collection) {
        platform::Log::Error("Couldn't deserialize type ItemContainerSerializationModel - the text is no container");
        return std::nullopt;
    }
    return ItemContainerSerializationModel{std::move(collection->items)};
}

void RestoreInto(const ItemContainerSerializationModel& model, IInventoryItemContainer& container,
                 std::vector<std::string>* corrections) {
    // The old cells are copied first because SetItems replaces them; afterwards this copy is how
    // the old objects are reached.
    ItemCells before = container.Items();
    ItemCells cells;
    cells.reserve(model.items.size());
    for (std::size_t i = 0; i < model.items.size(); ++i) cells.emplace_back(ItemFromSaved(model.items[i], i, corrections));
    container.SetItems(std::move(cells));
    // Cleanup waits until the new cells are in. An old item that still belongs to a collection is
    // spared, and without a world nothing is destroyed.
    if (ItemWorld* world = ItemWorld::Current())
        for (const auto& old : before)
            if (InventoryItemBase* item = old.Get(); item && !item->ItemCollection) world->Destroy(item);
}

}  // namespace game
