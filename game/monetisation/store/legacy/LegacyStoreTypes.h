#pragma once
// Registration of the older store's types and of the cross-promotion controller.

namespace platform {
class TypeRegistry;
}

namespace game::legacystore {

void RegisterLegacyStoreTypes(platform::TypeRegistry& registry);
void RegisterLegacyStoreComponents();

}  // namespace game::legacystore
