#pragma once
// Registration of the player's death and reanimation, auto-collect helpers,
// footsteps, time scale, enemy tracking and level-up popup.

namespace platform {
class TypeRegistry;
}
namespace framework {
class SavedDataTypes;
class BalanceTypes;
}

namespace game {

void RegisterPlayerLifeTypes(platform::TypeRegistry& registry);
void RegisterPlayerLifeComponents();
void RegisterPlayerLifeDataTypes(framework::SavedDataTypes& dataTypes);
void RegisterPlayerLifeBalanceTypes(framework::BalanceTypes& types);

} // namespace game
