#pragma once
// Routes each type to the first of its serializers, in order, that can provide
// it. With none, CanProvide is false and the operations throw
// InvalidOperationError("Sequence contains no matching element").

#include <memory>
#include <vector>

#include "framework/state/ISerializer.h"

namespace framework {

class CompositeSerializer : public SerializerBase {
public:
    explicit CompositeSerializer(std::vector<std::unique_ptr<ISerializer>> serializers);

    bool CanProvide(const platform::TypeInfo& type) const override;
    std::shared_ptr<void> Deserialize(const SavedDataType& type) override;
    void Serialize(const void* data, const SavedDataType& type) override;
    using ISerializer::Deserialize;
    using ISerializer::Serialize;

private:
    ISerializer& Route(const platform::TypeInfo& type) const;

    std::vector<std::unique_ptr<ISerializer>> serializers_;
};

} // namespace framework
