#pragma once
// Registration of the tutorial bunker's named types and components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterTutorialTypes(platform::TypeRegistry& registry);
void RegisterTutorialComponents();

} // namespace game
