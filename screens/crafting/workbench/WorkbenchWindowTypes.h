#pragma once
// Registers the workbench window and its panels with the type and component registries.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterWorkbenchWindowTypes(platform::TypeRegistry& registry);
void RegisterWorkbenchWindowComponents();

} // namespace game
