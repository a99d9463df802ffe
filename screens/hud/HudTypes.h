#pragma once
// Registration of the HUD's types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterHudTypes(platform::TypeRegistry& registry);
void RegisterHudComponents();

}  // namespace game::hud
