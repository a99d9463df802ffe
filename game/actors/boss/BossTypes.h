#pragma once
// Registration of the turret boss, its animation relays and the kill cheat.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterBossTypes(platform::TypeRegistry& registry);
void RegisterBossComponents();

} // namespace game
