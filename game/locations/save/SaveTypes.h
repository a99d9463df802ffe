#pragma once
namespace platform {
class TypeRegistry;
}

namespace game {

// The location save's types and scene components.
void RegisterLocationSaveTypes(platform::TypeRegistry& registry);
void RegisterLocationSaveComponents();

} // namespace game
