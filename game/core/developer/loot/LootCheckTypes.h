#pragma once
// Registration of the developer loot panel.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLootCheckTypes(platform::TypeRegistry& registry);
void RegisterLootCheckComponents();

} // namespace game
