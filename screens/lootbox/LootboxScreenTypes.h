#pragma once
// Registers the loot box screens' types and components.

namespace platform {
class TypeRegistry;
}

namespace game::lootbox {

void RegisterLootboxScreenTypes(platform::TypeRegistry& registry);
void RegisterLootboxScreenComponents();

} // namespace game::lootbox
