#pragma once
// Registration of the home base's attack waves.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterWaveTypes(platform::TypeRegistry& registry);
void RegisterWaveComponents();

} // namespace game
