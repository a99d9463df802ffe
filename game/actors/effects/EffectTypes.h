#pragma once
// The creatures' sound, wound and tool-effect types.

namespace platform {
class TypeRegistry;
}

namespace game {

// Registers the types by name; RegisterGameTypes calls it.
void RegisterActorEffectTypes(platform::TypeRegistry& registry);
// Registers the components for scene files; RegisterGameComponents calls it.
void RegisterActorEffectComponents();

} // namespace game
