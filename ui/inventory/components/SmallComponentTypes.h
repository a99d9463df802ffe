#pragma once
// Registration of the inventory screens' small components (swipe area, canvas
// match, animated value text, scroll hints, invisible touch target). Called by
// the UI foundation's registration (ui/general/UiTypes.cpp).

namespace platform {
class TypeRegistry;
}

namespace game::inventory {

void RegisterSmallComponentTypes(platform::TypeRegistry& registry);
void RegisterSmallComponents();

}  // namespace game::inventory
