#pragma once
// Registration of the doors' named types and components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterDoorTypes(platform::TypeRegistry& registry);
void RegisterDoorComponents();

} // namespace game
