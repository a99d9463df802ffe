#pragma once
// The game manager's types and scene components, for the game's registration functions.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterGameManagerTypes(platform::TypeRegistry& registry);
void RegisterGameManagerComponents();

} // namespace game
