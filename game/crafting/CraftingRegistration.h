#pragma once
// The crafting types, scene components and balance rows, for the game's registration functions.

namespace framework {
class BalanceTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterCraftingTypes(platform::TypeRegistry& registry);
void RegisterCraftingComponents();
// Blueprint, category, ammunition, reward, reward item and item value rows.
void RegisterCraftingBalanceTypes(framework::BalanceTypes& types);

} // namespace game
