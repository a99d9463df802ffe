#pragma once
// Registration of the developer tools: named types, scene components and the
// messages their buttons are bound to.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterDeveloperTypes(platform::TypeRegistry& registry);
void RegisterDeveloperComponents();

} // namespace game
