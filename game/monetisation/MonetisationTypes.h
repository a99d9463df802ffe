#pragma once
// Registration of the shop's named, saved, balance and component types.

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMonetisationTypes(platform::TypeRegistry& registry);
void RegisterMonetisationDataTypes(framework::SavedDataTypes& dataTypes);
void RegisterMonetisationBalanceTypes(framework::BalanceTypes& types);
void RegisterMonetisationComponents();

} // namespace game
