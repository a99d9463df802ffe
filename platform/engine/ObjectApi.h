#pragma once
// Destroying, copying and finding scene objects.

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeMatch.h"

namespace platform {

// Flags obj (a GameObject with its subtree, or a component); the destruction
// takes effect in the frame's last phase, or after delay scaled seconds. Until
// then it stays findable but gets no callbacks. Destroying a Transform logs an
// error and does nothing.
void Destroy(Object& obj, float delay = 0.0f);
// All of Destroy's teardown at once: OnDisable, OnDestroy, handles die, memory freed.
void DestroyImmediate(Object& obj);
// Moves a root object to the "DontDestroyOnLoad" scene; on a child it warns and
// does nothing.
void DontDestroyOnLoad(GameObject& go);
void DontDestroyOnLoad(Component& component);
// True for null, for an object whose destruction has taken effect (through a
// WeakRef's token) and for one flagged by Destroy.
bool IsDestroyed(const Object* obj);

namespace detail {
GameObject& InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays,
                              const Vector3* position, const Quaternion* rotation, ObjectRemap& remap);
void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit);
// Where a ForEachComponent walk meets `component`; empty when it never would.
std::vector<int> FindOrderPath(const Component& component);
}  // namespace detail

// A copy named "<name>(Clone)", with every registered field copied, references
// into the original's subtree remapped to the copy, and the active flags kept.
// Its batch (Awake, OnEnable) has run when this returns. Without a parent the
// copy is a root of the active scene at the original's world pose; with one it
// keeps the original's local pose unless worldPositionStays.
template <class T>
T& Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    ObjectRemap remap;
    if constexpr (std::is_same_v<T, GameObject>) {
        return detail::InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr, remap);
    } else {
        detail::InstantiateObject(original.GetGameObject(), parent, worldPositionStays, nullptr, nullptr, remap);
        return *dynamic_cast<T*>(remap.at(&original));
    }
}
template <class T>
T& Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    ObjectRemap remap;
    if constexpr (std::is_same_v<T, GameObject>) {
        return detail::InstantiateObject(original, parent, true, &position, &rotation, remap);
    } else {
        detail::InstantiateObject(original.GetGameObject(), parent, true, &position, &rotation, remap);
        return *dynamic_cast<T*>(remap.at(&original));
    }
}

// The first component of type T (an interface allowed) in the finding order,
// on active objects unless includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachComponent(includeInactive, [&](Component& c) {
        found = detail::TypeMatch<T>::Cast(c);
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::ForEachComponent(includeInactive, [&](Component& c) {
        if (auto* match = detail::TypeMatch<T>::Cast(c)) out.push_back(match);
        return true;
    });
    return out;
}

}  // namespace platform
