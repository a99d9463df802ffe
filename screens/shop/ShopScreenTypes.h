#pragma once
// The shop's screen parts: badges, the premium account and the first-purchase views.

namespace platform {
class TypeRegistry;
}

namespace game::shop {

void RegisterShopScreenTypes(platform::TypeRegistry& registry);
void RegisterShopScreenComponents();

} // namespace game::shop
