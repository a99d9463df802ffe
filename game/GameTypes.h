#pragma once

namespace platform {
class TypeRegistry;
}

namespace framework {
class SavedDataTypes;
}

namespace game {

// The screens above the game hand it their registration lists; the game calls
// each at its place in its own lists, so the screens' types and components come
// in the same order whoever builds the game. Unset lists are skipped.
struct ScreenRegistration {
    // The inventory screens' and the HUD's types, after the UI foundation's.
    void (*types)(platform::TypeRegistry& registry) = nullptr;
    // Their scene components, after the UI foundation's.
    void (*components)() = nullptr;
    // The start scene's loaders and the cloud views, last.
    void (*startupComponents)() = nullptr;
};
// For the whole program; the app sets it before the first registration.
void SetScreenRegistration(const ScreenRegistration& screens);

// Registers this library's types by name; the composition root calls it once.
void RegisterGameTypes(platform::TypeRegistry& registry);

// Adds the game's saved data types to the state manager's list.
void RegisterGameDataTypes(framework::SavedDataTypes& dataTypes);

// Registers the game's component types for scene files with the running
// engine's component registry; the app calls it before it loads a scene.
void RegisterGameComponents();

} // namespace game
