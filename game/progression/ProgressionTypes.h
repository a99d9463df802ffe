#pragma once
// Registration of the progression features (story quests and tasks): their
// balance row types, named types and scene components.

namespace framework {
class BalanceTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterProgressionBalanceTypes(framework::BalanceTypes& types);
void RegisterProgressionTypes(platform::TypeRegistry& registry);
void RegisterProgressionComponents();

} // namespace game
