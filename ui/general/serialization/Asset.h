#pragma once
// A record member that refers to an engine object (an asset or a scene
// object). JsonSerializer writes it as its index in the call's object list
// instead of inline (JsonAssetCodec.h holds the JSON form). Held weakly: a
// destroyed object reads as none.

#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

// The object list of a serialized record: a reference is its zero-based index here.
using ObjectReferenceList = std::vector<platform::WeakRef<platform::Object>>;

class IAsset {
public:
    virtual ~IAsset() = default;
    virtual platform::Object* objectVal() const = 0;
    // A value of another type than the asset's throws InvalidCastError-like ArgumentError.
    virtual void SetObjectVal(platform::Object* value) = 0;
};

template <class T>
class Asset : public IAsset {
public:
    Asset() = default;
    Asset(T* value) : val(value) {}

    platform::WeakRef<T> val;

    T* Get() const { return val.Get(); }
    platform::Object* objectVal() const override { return const_cast<std::remove_const_t<T>*>(val.Get()); }
    void SetObjectVal(platform::Object* value) override;

    friend bool operator==(const Asset& a, const Asset& b) { return a.Get() == b.Get(); }
};

namespace detail {
[[noreturn]] void ThrowWrongAssetType(const platform::Object& value);
}

template <class T>
void Asset<T>::SetObjectVal(platform::Object* value) {
    if (!value) {
        val = nullptr;
        return;
    }
    T* typed = dynamic_cast<T*>(value);
    if (!typed) detail::ThrowWrongAssetType(*value);
    val = typed;
}

}  // namespace game::general
