#pragma once
// Registration of the player character's named types and components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterPlayerTypes(platform::TypeRegistry& registry);
void RegisterPlayerComponents();

} // namespace game
