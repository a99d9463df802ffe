#pragma once
// Registers the standard crafting window, the blueprints window and their rows.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterStandardWindowTypes(platform::TypeRegistry& registry);
void RegisterStandardWindowComponents();

} // namespace game
