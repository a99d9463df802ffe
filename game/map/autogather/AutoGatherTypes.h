#pragma once
// Registration of the types of gathering from afar: named, saved, balance and
// component types (called by the map's registration functions).

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterAutoGatherTypes(platform::TypeRegistry& registry);
void RegisterAutoGatherDataTypes(framework::SavedDataTypes& dataTypes);
void RegisterAutoGatherBalanceTypes(framework::BalanceTypes& types);
void RegisterAutoGatherComponents();

} // namespace game
