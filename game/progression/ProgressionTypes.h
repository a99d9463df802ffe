#pragma once
// Registration of the progression features (story quests and tasks, the
// tutorial): their balance row types, saved data types, named types and scene
// components.

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterProgressionBalanceTypes(framework::BalanceTypes& types);
void RegisterProgressionDataTypes(framework::SavedDataTypes& dataTypes);
void RegisterProgressionTypes(platform::TypeRegistry& registry);
void RegisterProgressionComponents();

} // namespace game
