#pragma once
// The saved form of an item container (a loot box): one compact JSON text, one
// object per cell, empty cells included, in the collection slot form.
//
//   {"items":[{"itemID":-1,"amount":0,"durability":0,"stats":[],"collectionName":""},...]}

#include <optional>
#include <string>
#include <vector>

#include "game/items/collections/CollectionSerialization.h"

namespace game {

class IInventoryItemContainer;

struct ItemContainerSerializationModel {
    std::vector<InventoryItemSerializationModel> items;
};

// "Stashwright_Container_" + the unique name in lower case, blanks as "_".
std::string ContainerSaveKey(const std::string& uniqueName);
ItemContainerSerializationModel SerializeContainerModel(const IInventoryItemContainer& container);
std::string ToJson(const ItemContainerSerializationModel& model);
// Null, after the error "Couldn't deserialize type ItemContainerSerializationModel - "
// + the reader's message, for a text that does not parse as the model.
std::optional<ItemContainerSerializationModel> ParseContainerModel(const std::string& text);
// The container's cells become the items built from the saved cells, in order
// (none for an empty cell or an id the catalogue does not know); the objects
// it held before are destroyed. Values out of an item's range are brought into
// it and described in `corrections`.
void RestoreInto(const ItemContainerSerializationModel& model, IInventoryItemContainer& container,
                 std::vector<std::string>* corrections = nullptr);

}  // namespace game
