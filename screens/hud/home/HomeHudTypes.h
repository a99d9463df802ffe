#pragma once
// Registration of the home HUD's shortcut panel and threat-of-attack popup.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterHomeHudTypes(platform::TypeRegistry& registry);
void RegisterHomeHudComponents();

}  // namespace game::hud
