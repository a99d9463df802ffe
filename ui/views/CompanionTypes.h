#pragma once
// Registration of the view tree companions: closable panels, the full-bag
// marker, the small visuals, the screen marker layer and the element-scrolling
// companions. Called by the UI foundation's registration (ui/general/UiTypes.cpp).

namespace platform {
class TypeRegistry;
}

namespace game::views {

void RegisterCompanionTypes(platform::TypeRegistry& registry);
void RegisterCompanionComponents();

}  // namespace game::views
