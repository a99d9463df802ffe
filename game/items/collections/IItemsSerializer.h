#pragma once
// Turns a collection into its saved form and back; the savers hold one and
// never look inside the form. JsonItemsSerializer, the one every saver uses,
// gives the compact JSON text of CollectionSerialization.h.

#include <optional>
#include <string>

#include "game/items/collections/CollectionSerialization.h"

namespace game {

class ItemCollectionBase;

class IItemsSerializer {
public:
    virtual ~IItemsSerializer() = default;
    virtual std::string SerializeCollection(const ItemCollectionBase& collection) = 0;
    // Null, after the error naming the model, for a form that does not read as one.
    virtual std::optional<ItemCollectionSerializationModel> DeserializeCollection(const std::string& saved) = 0;
};

class JsonItemsSerializer : public IItemsSerializer {
public:
    std::string SerializeCollection(const ItemCollectionBase& collection) override;
    std::optional<ItemCollectionSerializationModel> DeserializeCollection(const std::string& saved) override;
};

}  // namespace game
