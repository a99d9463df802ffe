#pragma once
// Component lookups for the UI's per-frame walks (layout, raycasts), by type
// record rather than dynamic_cast. T is a declared component type that derives
// from Component without virtual inheritance.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceRegistry.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TypeInfo.h"

namespace platform::detail {

template <class T>
T* ComponentOf(const GameObject& object) {
    return static_cast<T*>(object.GetComponentOfType(TypeOf<T>()));
}

template <class T>
T* ComponentOf(const Component& component) {
    return ComponentOf<T>(component.GetGameObject());
}

// Every T on active objects, in FindObjectsOfType's order.
template <class T>
std::vector<T*> AllOfType() {
    const TypeInfo& wanted = TypeOf<T>();
    std::vector<T*> out;
    ForEachComponent(false, [&](Component& c) {
        if (c.Type() && c.Type()->IsAssignableTo(wanted)) out.push_back(static_cast<T*>(&c));
        return true;
    });
    return out;
}

// Every T on active objects, in FindObjectsOfType's order, for a type that
// keeps an InstanceRegistry: the same answer as AllOfType without the walk.
template <class T>
std::vector<T*> AllRegistered() {
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    InstanceRegistry<T>::ForEach([&](T& item) {
        if (std::vector<int> path = FindOrderPath(item); !path.empty()) keyed.emplace_back(std::move(path), &item);
    });
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(keyed.size());
    for (auto& [path, item] : keyed) out.push_back(item);
    return out;
}

}  // namespace platform::detail
