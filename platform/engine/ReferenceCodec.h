#pragma once
// JSON forms of object references in component fields:
//   {"$ref": "objectId"}                         the object with that id in the same file
//   {"$ref": "objectId", "component": "Full.Type"}  a component on it
//   {"$asset": "path/in/resources"}              an asset
//   null                                         none
// A WeakRef<T> or T* field to a component type resolves to the first component
// of that type on the object. Include next to JsonRecord.h where component
// fields are bound (ComponentRegistration.h does).

#include <string>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

// What a scene or prefab read knows besides the style: its objects by id.
class SceneReadContext : public JsonReadContext {
public:
    using JsonReadContext::JsonReadContext;
    const std::unordered_map<std::string, GameObject*>* ids = nullptr;
};

namespace detail {
Object* ResolveReference(const nlohmann::ordered_json& in, JsonReadContext& context, const TypeInfo* wanted);

template <class T>
T* CastReference(Object* target) {
    if (!target) return nullptr;
    if (auto* direct = dynamic_cast<T*>(target)) return direct;
    if constexpr (std::is_base_of_v<Component, T> || !std::is_base_of_v<Object, T>) {
        if (auto* go = dynamic_cast<GameObject*>(target)) return go->GetComponent<T>();
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(target)) return &c->GetGameObject();
    }
    return nullptr;
}

inline void WriteReference(nlohmann::ordered_json& out, const Object* target) {
    if (!target) {
        out = nullptr;
    } else {
        out = nlohmann::ordered_json{{"$ref", target->GetInstanceID()}};
    }
}
}  // namespace detail

template <class T>
struct JsonCodec<WeakRef<T>> {
    static void Write(nlohmann::ordered_json& out, const WeakRef<T>& value) {
        detail::WriteReference(out, dynamic_cast<const Object*>(value.Get()));
    }
    static void Read(const nlohmann::ordered_json& in, WeakRef<T>& value, JsonReadContext& context) {
        value = WeakRef<T>(detail::CastReference<T>(detail::ResolveReference(in, context, nullptr)));
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct JsonCodec<T*> {
    static void Write(nlohmann::ordered_json& out, T* const& value) { detail::WriteReference(out, value); }
    static void Read(const nlohmann::ordered_json& in, T*& value, JsonReadContext& context) {
        value = detail::CastReference<T>(detail::ResolveReference(in, context, nullptr));
    }
};

}  // namespace platform
