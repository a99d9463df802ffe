#pragma once
// Registration of the core's state managers, migration records and user
// statistics: named types, scene components, balance rows and saved data.

namespace framework {
class BalanceTypes;
class SavedDataTypes;
} // namespace framework
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterCoreStateTypes(platform::TypeRegistry& registry);
void RegisterCoreStateComponents();
void RegisterCoreStateBalanceTypes(framework::BalanceTypes& types);
void RegisterCoreStateDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
