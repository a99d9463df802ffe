#include "services/controllers/TypeReference.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/runtime/Errors.h"

namespace services {

nlohmann::json TypeReference::ToJson() const {
    if (!value_) return nullptr;
    return nlohmann::json{{"$type", value_->GetTypeInfo().QualifiedName()}};
}

TypeReference TypeReference::FromJson(const nlohmann::json& json, const platform::TypeRegistry& types) {
    if (json.is_null()) return TypeReference();
    auto name = json.is_object() ? json.find("$type") : json.end();
    if (!json.is_object() || name == json.end() || !name->is_string())
        throw platform::FormatError("TypeReference: expected {\"$type\": \"Full.Name, Module\"} or null, got " +
                                    json.dump());
    const std::string typeName = name->get<std::string>();
    const platform::TypeInfo* type = types.FindQualified(typeName);
    if (!type) throw platform::FormatError("TypeReference: unknown type '" + typeName + "'");
    std::unique_ptr<platform::Object> value = type->Create();
    if (!value) throw platform::FormatError("TypeReference: type '" + typeName + "' cannot be made");
    return TypeReference(std::shared_ptr<const platform::Object>(std::move(value)));
}

} // namespace services
