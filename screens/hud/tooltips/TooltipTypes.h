#pragma once
// Registration of the anchored tooltips: the item tooltip, its host, the event
// reward popup and the icon-with-count reward view.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterTooltipTypes(platform::TypeRegistry& registry);
void RegisterTooltipComponents();

}  // namespace game::hud
