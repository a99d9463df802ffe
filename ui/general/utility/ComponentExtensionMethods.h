#pragma once
// Get-or-add of components: the T on the object, or a new one when it has none.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game::general {

template <class T>
T& GetOrAddComponent(platform::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

template <class T>
T& GetOrAddComponent(platform::Component& component) {
    return GetOrAddComponent<T>(component.GetGameObject());
}

}  // namespace game::general
