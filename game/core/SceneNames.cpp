/*
 * Answers the scene tests for a scene object by passing its name to the text overloads in the
 * header, so both forms agree.
 */
#include "game/core/SceneNames.h"

#include "platform/engine/Scene.h"

namespace game {

bool SceneNames::IsMainMenu(const platform::Scene& scene) { return IsMainMenu(scene.name); }
bool SceneNames::IsHomeLocation(const platform::Scene& scene) { return IsHomeLocation(scene.name); }
bool SceneNames::IsLocations(const platform::Scene& scene) { return IsLocations(scene.name); }
bool SceneNames::IsIntermediateScene(const platform::Scene& scene) { return IsIntermediateScene(scene.name); }

} // namespace game
