#pragma once
// Registration of the UI foundation's types, components and asset types, called
// by the game's registration (game/GameTypes.cpp).

namespace platform {
class TypeRegistry;
}

namespace game::general {

void RegisterUiTypes(platform::TypeRegistry& registry);
// Component factories and field bindings of the scene files, and the data asset
// types of content/resources, for the running engine.
void RegisterUiComponents();

}  // namespace game::general
