#pragma once
// Registration of the turrets and of the stationary movement kind.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterTurretTypes(platform::TypeRegistry& registry);
void RegisterTurretComponents();

} // namespace game
