#pragma once
// Registration of the location content components: the enemy portal, the
// bot ambush, the content fillers, the camera follow, the arrival vehicle and
// the spore plant.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLocationContentTypes(platform::TypeRegistry& registry);
void RegisterLocationContentComponents();

} // namespace game
