#pragma once
// Registration of the locations' named types and components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLocationTypes(platform::TypeRegistry& registry);
void RegisterLocationComponents();

} // namespace game
