#pragma once
// Registration of the building HUD's types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterBuildingHudTypes(platform::TypeRegistry& registry);
void RegisterBuildingHudComponents();

} // namespace game
