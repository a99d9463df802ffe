/*
 * Both directions pass through a serialization model: a collection becomes a model and then JSON
 * text, and saved text is parsed back into a model.
 */
#include "game/items/collections/IItemsSerializer.h"

namespace game {

std::string JsonItemsSerializer::SerializeCollection(const ItemCollectionBase& collection) {
    return ToJson(SerializeCollectionModel(collection));
}

std::optional<ItemCollectionSerializationModel> JsonItemsSerializer::DeserializeCollection(const std::string& saved) {
    return ParseCollectionModel(saved);
}

}  // namespace game
