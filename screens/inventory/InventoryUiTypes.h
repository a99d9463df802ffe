#pragma once
// Registration of the inventory screens' types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game::inventory {

void RegisterInventoryUiTypes(platform::TypeRegistry& registry);
void RegisterInventoryUiComponents();

}  // namespace game::inventory
