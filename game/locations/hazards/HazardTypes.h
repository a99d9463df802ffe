#pragma once
// Registration of the bunker's hazards: the lasers, the damage zones, the
// smoke pipes and emitters, the sparking wiring and the fans.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterHazardTypes(platform::TypeRegistry& registry);
void RegisterHazardComponents();

} // namespace game
