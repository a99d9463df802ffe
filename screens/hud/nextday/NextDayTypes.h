#pragma once
// Registration of the Next Day views: the HUD button, the reward panel and the window.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterNextDayTypes(platform::TypeRegistry& registry);
void RegisterNextDayComponents();

}  // namespace game::hud
