#pragma once
// Names a class by holding one object of it, so that a settings list can name
// data types (the cloud-saved types, say) and keep each one's concrete class.
// Type() and the conversion to a type give the held object's class. A class
// that is no Object (a saved data record) is named by its type alone.
//
// Stored as {"$type": "Full.Name, Module"} (null when it holds nothing) and
// read back through the composition root's TypeRegistry, which makes a new
// object of that class: only a registered, creatable class can be named. The
// held object's own fields are not stored; the class is what is named.
//
// A scene field is read where no registry is at hand: it keeps the stored
// name (StoredName) until its owner resolves it through the registry that
// says what may be named there (Resolve).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/Json.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class TypeReference {
public:
    TypeReference() = default;
    explicit TypeReference(std::shared_ptr<const platform::Object> value) : value_(std::move(value)) {}
    template <class T>
    static TypeReference Of() {
        if constexpr (std::is_base_of_v<platform::Object, T>)
            return TypeReference(std::make_shared<T>());
        else
            return OfType(platform::TypeOf<T>());
    }
    // Names a class that is no Object; no object is held.
    static TypeReference OfType(const platform::TypeInfo& type);
    // Only the stored name, not yet resolved.
    static TypeReference Named(std::string qualifiedName);

    // The named class; null when it holds nothing or is not resolved yet.
    const platform::TypeInfo* Type() const { return value_ ? &value_->GetTypeInfo() : type_; }
    operator const platform::TypeInfo*() const { return Type(); }
    const platform::Object* Value() const { return value_.get(); }
    // The name it was read with while not resolved; empty otherwise.
    const std::string& StoredName() const { return storedName_; }
    bool IsResolved() const { return Type() != nullptr || storedName_.empty(); }

    nlohmann::json ToJson() const;
    // Throws FormatError naming what was wrong: not an object with a "$type"
    // text, a class the registry does not know, or one that cannot be made.
    static TypeReference FromJson(const nlohmann::json& json, const platform::TypeRegistry& types);
    // A resolved reference as it is; a stored name through `types`, throwing
    // as FromJson does.
    TypeReference Resolve(const platform::TypeRegistry& types) const;

private:
    std::shared_ptr<const platform::Object> value_;
    const platform::TypeInfo* type_ = nullptr;
    std::string storedName_;
};

} // namespace services

namespace platform {
// In a scene or settings file: {"$type": "Full.Name, Module"} or null, kept by
// name until resolved; any other form fails the read with its field's path.
template <>
struct JsonCodec<services::TypeReference> {
    static void Write(nlohmann::ordered_json& out, const services::TypeReference& value);
    static void Read(const nlohmann::ordered_json& in, services::TypeReference& value, JsonReadContext& context);
};
}  // namespace platform
