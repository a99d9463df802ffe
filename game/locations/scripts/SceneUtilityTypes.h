#pragma once
// Registration of the small scene utilities: the shadow distance override, the
// developer button and hide switches and the loot model swap.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterSceneUtilityTypes(platform::TypeRegistry& registry);
void RegisterSceneUtilityComponents();

} // namespace game
