#pragma once
// The profile panel's types: the sign-in panel, the avatar, the name field
// and their controllers.

namespace platform {
class TypeRegistry;
}

namespace ui {

void RegisterProfileTypes(platform::TypeRegistry& registry);
void RegisterProfileComponents();

} // namespace ui
