#pragma once
// Registers a list of named types, or of components, in one line.

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

template <class... T>
void RegisterAll(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}
template <class... T>
void RegisterAllComponents() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

} // namespace game
