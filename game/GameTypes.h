#pragma once

namespace platform {
class TypeRegistry;
}

namespace framework {
class SavedDataTypes;
}

namespace game {

// Registers this library's types by name; the composition root calls it once.
void RegisterGameTypes(platform::TypeRegistry& registry);

// Adds the game's saved data types to the state manager's list.
void RegisterGameDataTypes(framework::SavedDataTypes& dataTypes);

// Registers the game's component types for scene files with the running
// engine's component registry; the app calls it before it loads a scene.
void RegisterGameComponents();

} // namespace game
