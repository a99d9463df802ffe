#pragma once
// Registration of the meta screens' views: the daily quest window, the battle
// pass notices and widgets, and the small meta views.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterMetaViewTypes(platform::TypeRegistry& registry);
void RegisterMetaViewComponents();

}  // namespace game::hud
