#include "game/building/objects/CarpetHeroRelocate.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

PlayerMainCharacterController* CarpetHeroRelocate::Player() { return PlayerMainCharacterController::Instance(); }

void CarpetHeroRelocate::Start() {
    PlayerMainCharacterController* player = Player();
    const BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!player || !assistant || assistant->IsBuildingMode()) return;
    platform::NavMeshAgent* agent = player->Agent();
    if (agent) agent->SetEnabled(false);
    player->GetGameObject().GetTransform().SetPosition(GetGameObject().GetTransform().Position());
    if (agent) agent->SetEnabled(true);
}

} // namespace game
