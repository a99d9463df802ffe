#pragma once
// Registration of the tier tables, the tier controller and the loot registries.

namespace framework {
class BalanceTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterSpawningTypes(platform::TypeRegistry& registry);
void RegisterSpawningComponents();
void RegisterSpawningBalanceTypes(framework::BalanceTypes& types);

} // namespace game
