#pragma once
// Points the building assistant's camera calls at the building camera. Each
// call finds the camera's live instance when it is made, so the assistant
// never reaches a camera that has gone (and does nothing without one). Hooks a
// scene or a test has already set are kept.

namespace game {

struct BuildingAssistantHooks;

void UseBuildingCamera(BuildingAssistantHooks& hooks);

} // namespace game
