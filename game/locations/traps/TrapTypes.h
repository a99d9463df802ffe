#pragma once
// Registration of the traps that guard bunker passages, the portal door and
// the broken portal.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterTrapTypes(platform::TypeRegistry& registry);
void RegisterTrapComponents();

} // namespace game
