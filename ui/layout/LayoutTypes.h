#pragma once
// Registration of the game's layout groups, the screen-shape helpers, the
// scroll shadows, the roulette strip and the typed
// asset lists. Called by the UI foundation's registration (ui/general/UiTypes.cpp).

namespace platform {
class TypeRegistry;
}

namespace game::layout {

void RegisterLayoutTypes(platform::TypeRegistry& registry);
void RegisterLayoutComponents();

}  // namespace game::layout
