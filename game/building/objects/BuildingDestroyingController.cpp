/*
 * Swaps the models through their active flags, so the intact object is hidden rather than
 * destroyed.
 */
#include "game/building/objects/BuildingDestroyingController.h"

namespace game {

void BuildingDestroyingController::ShowDestroyedModel() {
    GetGameObject().SetActive(false);
    if (platform::GameObject* remains = DestroyedModel.Get()) remains->SetActive(true);
}

} // namespace game
