#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes(platform::TypeRegistry& /*registry*/) {}

} // namespace game
