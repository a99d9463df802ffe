#pragma once
// Names a class by holding one object of it, so that a settings list can name
// data types (the cloud-saved types, say) and keep each one's concrete class.
// Type() and the conversion to a type give the held object's class.
//
// Stored as {"$type": "Full.Name, Module"} (null when it holds nothing) and
// read back through the composition root's TypeRegistry, which makes a new
// object of that class: only a registered, creatable class can be named. The
// held object's own fields are not stored; the class is what is named.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class TypeReference {
public:
    TypeReference() = default;
    explicit TypeReference(std::shared_ptr<const platform::Object> value) : value_(std::move(value)) {}
    template <class T>
    static TypeReference Of() {
        return TypeReference(std::make_shared<T>());
    }

    // The held object's class; null when it holds nothing.
    const platform::TypeInfo* Type() const { return value_ ? &value_->GetTypeInfo() : nullptr; }
    operator const platform::TypeInfo*() const { return Type(); }
    const platform::Object* Value() const { return value_.get(); }

    nlohmann::json ToJson() const;
    // Throws FormatError naming what was wrong: not an object with a "$type"
    // text, a class the registry does not know, or one that cannot be made.
    static TypeReference FromJson(const nlohmann::json& json, const platform::TypeRegistry& types);

private:
    std::shared_ptr<const platform::Object> value_;
};

} // namespace services
