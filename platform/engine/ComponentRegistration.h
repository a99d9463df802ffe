#pragma once
// The definition of ComponentRegistry::Register<T>(). Include it only in the
// .cpp that registers a family of component types: it pulls in the JSON codec.
//
// T needs a registered type (HF_TYPE, with the full name scene files use) and a
// default constructor; its fields come from its record (HF_RECORD /
// HF_RECORD_DERIVED), if it has one.

#include <tuple>
#include <vector>

#include "platform/codec/JsonRecord.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathCodec.h"
#include "platform/engine/ReferenceCodec.h"

namespace platform {

namespace detail {

template <class U>
U* Remapped(U* target, const ObjectRemap& remap) {
    if (!target) return nullptr;
    const Object* key = dynamic_cast<const Object*>(target);
    auto it = remap.find(key);
    if (it == remap.end()) return target;
    return dynamic_cast<U*>(it->second);
}

template <class F>
struct IsWeakRef : std::false_type {};
template <class U>
struct IsWeakRef<WeakRef<U>> : std::true_type {};
template <class F>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// Copies one field; references into the copied subtree point into the copy.
template <class F>
void CopyField(F& to, const F& from, const ObjectRemap& remap) {
    if constexpr (IsWeakRef<F>::value) {
        to = F(Remapped(from.Get(), remap));
    } else if constexpr (std::is_pointer_v<F> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<F>>>) {
        to = Remapped(from, remap);
    } else if constexpr (requires { to.CopyRemapped(from, remap); }) {
        to.CopyRemapped(from, remap);  // a field type that holds references of its own
    } else if constexpr (IsVector<F>::value) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], remap);
    } else {
        to = from;
    }
}

}  // namespace detail

template <class T>
void ComponentRegistry::Register() {
    static_assert(std::is_base_of_v<Component, T>, "Register needs a Component type");
    Binding binding;
    binding.type = &TypeOf<T>();
    binding.create = [] { return std::unique_ptr<Component>(new T()); };
    binding.callbacks = detail::CallbackMaskOf<T>();
    if constexpr (IsRecord<T>) {
        binding.readFields = [](Component& c, const nlohmann::ordered_json& fields, JsonReadContext& context) {
            Json::ReadInto(fields, static_cast<T&>(c), context);
        };
        binding.copyFields = [](const Component& from, Component& to, const ObjectRemap& remap) {
            const T& source = static_cast<const T&>(from);
            T& target = static_cast<T&>(to);
            std::apply(
                [&](const auto&... field) {
                    (detail::CopyField(target.*(field.member), source.*(field.member), remap), ...);
                },
                Record<T>::FieldList());
        };
    }
    Add(std::move(binding));
}

}  // namespace platform
