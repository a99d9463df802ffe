#pragma once
// Registration of the world map's named, saved, balance and component types.

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMapTypes(platform::TypeRegistry& registry);
void RegisterMapDataTypes(framework::SavedDataTypes& dataTypes);
void RegisterMapBalanceTypes(framework::BalanceTypes& types);
// Components and the map's data assets.
void RegisterMapComponents();

} // namespace game
