#pragma once
// The saved form of a collection: one compact JSON text per collection, one
// object per slot (empty slots included) and one per currency amount.
//
//   {"items":[{"itemID":-1,"amount":0,"durability":0,"stats":[],"collectionName":""},...],
//    "currencies":[{"currencyID":1,"amount":12.5}]}
//
// Keys keep this order and no blanks are written: the loot-container
// persistence edits these texts in place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/items/ItemTypes.h"

namespace game {

class ItemCollectionBase;

struct StatDecoratorSerializationModel {
    std::int32_t statID = 0;
    std::string value;
    StatDecoratorActionEffect actionEffect = StatDecoratorActionEffect::Restore;
    bool isFactor = false;
};

struct InventoryItemSerializationModel {
    std::int32_t itemID = -1;
    std::uint32_t amount = 0;
    std::int32_t durability = 0;
    std::vector<StatDecoratorSerializationModel> stats;
    std::string collectionName;
    bool isReference() const { return !collectionName.empty(); }
};

struct CurrencyDecoratorSerializationModel {
    std::uint32_t currencyID = 0;
    float amount = 0.0f;
};

struct ItemCollectionSerializationModel {
    std::vector<InventoryItemSerializationModel> items;
    std::vector<CurrencyDecoratorSerializationModel> currencies;
};

// The most slots a saved collection may hold: far beyond any configured size
// with every bag, and small enough that an edited save cannot exhaust memory.
inline constexpr std::size_t kMaxCollectionSlots = 1000;

// "Stashwright_Collection_" + the name in lower case, blanks as "_".
std::string CollectionSaveKey(const std::string& collectionName);

// The model of a live collection, slot by slot.
ItemCollectionSerializationModel SerializeCollectionModel(const ItemCollectionBase& collection);
std::string ToJson(const ItemCollectionSerializationModel& model);
// Null, after the error "Couldn't deserialize type ItemCollectionSerializationModel - "
// + the reader's message, for a text that does not parse as the model: not JSON,
// more than kMaxCollectionSlots slots, or a slot's id, amount or wear that is not
// a whole number of its field's range.
std::optional<ItemCollectionSerializationModel> ParseCollectionModel(const std::string& text);

// A new item object of a saved slot, or null for an empty slot or an id the
// catalogue does not know; values out of the item's range are brought into it
// and, with `corrections`, described there.
class InventoryItemBase;
InventoryItemBase* ItemFromSaved(const InventoryItemSerializationModel& saved, std::size_t slot,
                                 std::vector<std::string>* corrections);

// Puts the saved slots back by slot index (a reference collection finds its
// items in the collections the slots name). Ids the catalogue does not know
// leave their slot empty; objects the restore replaced are destroyed.
// Currency amounts replace the collection's group. A stack beyond the item's
// stack size, or a wear outside 0 to the item's durability, is brought into that
// range and, with `corrections`, described there (one line per value).
void RestoreInto(const ItemCollectionSerializationModel& model, ItemCollectionBase& collection,
                 std::vector<std::string>* corrections = nullptr);

}  // namespace game
