/*
 * Sends reads and writes through the same Route search, so a type is loaded by the serializer that
 * stored it as long as the order and their answers stay the same.
 */
#include "framework/state/CompositeSerializer.h"

#include "platform/runtime/Errors.h"

namespace framework {

// Order decides: a serializer that provides every type hides those after it, so it belongs last.
// Entries must not be null.
CompositeSerializer::CompositeSerializer(std::vector<std::unique_ptr<ISerializer>> serializers)
    : serializers_(std::move(serializers)) {}

bool CompositeSerializer::CanProvide(const platform::TypeInfo& type) const {
    for (const auto& serializer : serializers_)
        if (serializer->CanProvide(type)) return true;
    return false;
}

ISerializer& CompositeSerializer::Route(const platform::TypeInfo& type) const {
    for (const auto& serializer : serializers_)
        if (serializer->CanProvide(type)) return *serializer;
    throw platform::InvalidOperationError("Sequence contains no matching element");
}

std::shared_ptr<void> CompositeSerializer::Deserialize(const SavedDataType& type) {
    return Route(type.Type()).Deserialize(type);
}

void CompositeSerializer::Serialize(const void* data, const SavedDataType& type) {
    Route(type.Type()).Serialize(data, type);
}

} // namespace framework
