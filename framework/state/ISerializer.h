#pragma once
// Serializers store and load one data object per data type. The state manager
// holds one; the game gives it a PreferencesJsonSerializer.
//
// Data objects cross this interface untyped, with the SavedDataType that
// describes them; the templates are the typed forms.

#include <memory>
#include <string>
#include <type_traits>

#include "framework/state/SavedDataType.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

// Whether an object handles a type.
class ITypeProvider {
public:
    virtual ~ITypeProvider() = default;
    virtual bool CanProvide(const platform::TypeInfo& type) const = 0;
};

// Answers CanProvide for T, its subclasses and its implementers. TypedProvider<void>
// stands for the root of all types: it provides every type.
template <class T>
class TypedProvider : public virtual ITypeProvider {
public:
    bool CanProvide(const platform::TypeInfo& type) const override {
        if constexpr (std::is_void_v<T>) {
            static_cast<void>(type);
            return true;
        } else {
            return type.IsAssignableTo(platform::TypeOf<T>());
        }
    }
};

class ISerializer : public virtual ITypeProvider {
public:
    // The stored object of the type, or null when this serializer has none.
    virtual std::shared_ptr<void> Deserialize(const SavedDataType& type) = 0;
    virtual void Serialize(const void* data, const SavedDataType& type) = 0;

    template <class T>
    std::shared_ptr<T> Deserialize() {
        return std::static_pointer_cast<T>(Deserialize(DataTypeOf<T>()));
    }
    template <class T>
    void Serialize(const T& data) {
        Serialize(&data, DataTypeOf<T>());
    }
};

// The base of the framework's serializers: they provide every type, and store a
// type under its declared key or else its full name.
class SerializerBase : public TypedProvider<void>, public ISerializer {
protected:
    virtual std::string GetSerializationKey(const SavedDataType& type) const;
};

} // namespace framework
