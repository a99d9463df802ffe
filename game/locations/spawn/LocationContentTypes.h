#pragma once
// Registration of the location content components: the enemy portal, the
// bot ambush, the letter scatterer, the camera follow and the arrival vehicle.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLocationContentTypes(platform::TypeRegistry& registry);
void RegisterLocationContentComponents();

} // namespace game
