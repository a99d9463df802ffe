/*
 * Converts class references to and from JSON, and turns stored names into types. A reference is in
 * one of four states: empty, holding an object, holding only a type, or holding an unresolved
 * name. The codec at the end needs no registry and yields names, which Resolve later sends through
 * FromJson.
 */
#include "services/controllers/TypeReference.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/runtime/Errors.h"

namespace services {
namespace {

constexpr const char* kExpected = "expected {\"$type\": \"Full.Name, Module\"} or null, got ";

}  // namespace

TypeReference TypeReference::OfType(const platform::TypeInfo& type) {
    TypeReference reference;
    reference.type_ = &type;
    return reference;
}

TypeReference TypeReference::Named(std::string qualifiedName) {
    TypeReference reference;
    reference.storedName_ = std::move(qualifiedName);
    return reference;
}

// A known type wins over a stored name, and an unresolved name is written back unchanged, so
// saving before Resolve loses nothing.
nlohmann::json TypeReference::ToJson() const {
    if (const platform::TypeInfo* type = Type()) return nlohmann::json{{"$type", type->QualifiedName()}};
    if (!storedName_.empty()) return nlohmann::json{{"$type", storedName_}};
    return nullptr;
}

TypeReference TypeReference::FromJson(const nlohmann::json& json, const platform::TypeRegistry& types) {
    if (json.is_null()) return TypeReference();
    auto name = json.is_object() ? json.find("$type") : json.end();
    if (!json.is_object() || name == json.end() || !name->is_string())
        throw platform::FormatError(std::string("TypeReference: ") + kExpected + json.dump());
    const std::string typeName = name->get<std::string>();
    const platform::TypeInfo* type = types.FindQualified(typeName);
    if (!type) throw platform::FormatError("TypeReference: unknown type '" + typeName + "'");
    // A data record is named by its type; an Object must be one that can be made.
    if (!type->IsAssignableTo(platform::TypeOf<platform::Object>())) return OfType(*type);
    // The new object becomes the held value, so Type() afterwards reports the class of that
    // object.
    std::unique_ptr<platform::Object> value = type->Create();
    if (!value) throw platform::FormatError("TypeReference: type '" + typeName + "' cannot be made");
    return TypeReference(std::shared_ptr<const platform::Object>(std::move(value)));
}

// An empty or already resolved reference comes back as a copy that shares the held object.
// Otherwise the name is wrapped in the stored form so that FromJson applies its usual checks, and
// the result no longer carries a stored name.
TypeReference TypeReference::Resolve(const platform::TypeRegistry& types) const {
    if (storedName_.empty() || Type()) return *this;
    return FromJson(nlohmann::json{{"$type", storedName_}}, types);
}

} // namespace services

namespace platform {

void JsonCodec<services::TypeReference>::Write(nlohmann::ordered_json& out, const services::TypeReference& value) {
    // A non-null result from ToJson is an object with a "$type" string, which is why the key can
    // be read without a check.
    const nlohmann::json stored = value.ToJson();
    out = stored.is_null() ? nlohmann::ordered_json(nullptr)
                           : nlohmann::ordered_json{{"$type", stored["$type"].get<std::string>()}};
}

void JsonCodec<services::TypeReference>::Read(const nlohmann::ordered_json& in, services::TypeReference& value,
                                               JsonReadContext& context) {
    if (in.is_null()) {
        value = services::TypeReference();
        return;
    }
    auto name = in.is_object() ? in.find("$type") : in.end();
    // Stricter than FromJson, which accepts extra keys: {"$type": "A, M", "x": 1} has size 2 and
    // fails here. An empty name is refused too, since Named would make it look the same as a
    // reference that holds nothing.
    if (!in.is_object() || name == in.end() || !name->is_string() || name->get<std::string>().empty() ||
        in.size() != 1)
        context.Fail(std::string(services::kExpected) + in.dump());
    value = services::TypeReference::Named(name->get<std::string>());
}

}  // namespace platform
