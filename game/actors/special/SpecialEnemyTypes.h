#pragma once
// The special creatures' types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game {
void RegisterSpecialEnemyTypes(platform::TypeRegistry& registry);
void RegisterSpecialEnemyComponents();
} // namespace game
