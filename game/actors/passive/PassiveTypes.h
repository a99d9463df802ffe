#pragma once
// The animals' types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game {
void RegisterPassiveTypes(platform::TypeRegistry& registry);
void RegisterPassiveComponents();
} // namespace game
