#pragma once
// Registration of the loot containers, their window, loot tables and savers.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLootTypes(platform::TypeRegistry& registry);
// Scene components and the loot table asset kind.
void RegisterLootComponents();

} // namespace game
