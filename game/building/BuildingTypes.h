#pragma once
// Registration of the base building's components and data assets.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterBuildingTypes(platform::TypeRegistry& registry);
// Components and the start-settings asset type.
void RegisterBuildingComponents();

} // namespace game
