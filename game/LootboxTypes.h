#pragma once
// Registers the loot box types, components and saved data with the game.

namespace platform {
class TypeRegistry;
}
namespace framework {
class SavedDataTypes;
}

namespace game {

void RegisterLootboxTypes(platform::TypeRegistry& registry);
void RegisterLootboxComponents();
void RegisterLootboxDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
