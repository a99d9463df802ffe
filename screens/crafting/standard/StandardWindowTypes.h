#pragma once
// Registers the standard crafting window, the blueprints window, their rows
// and the missing-resources pack popup.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterStandardWindowTypes(platform::TypeRegistry& registry);
void RegisterStandardWindowComponents();

} // namespace game
