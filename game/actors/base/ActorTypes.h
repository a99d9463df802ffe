#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The creatures' types by name, and their components for scene files.
void RegisterActorTypes(platform::TypeRegistry& registry);
void RegisterActorComponents();

} // namespace game
