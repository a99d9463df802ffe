#include "game/building/objects/CarpetHeroRelocate.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"

namespace game {

PlayerMainCharacterController* CarpetHeroRelocate::Player() { return PlayerMainCharacterController::Instance(); }

void CarpetHeroRelocate::Start() {
    PlayerMainCharacterController* player = Player();
    const BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (!player || !assistant || assistant->IsBuildingMode()) return;
    platform::NavMeshAgent* agent = player->Agent();
    const platform::Vector3 spot = GetGameObject().GetTransform().Position();
    // A live agent is moved with the character (switching it off and on again
    // would drop what it was doing); without one the character is just moved.
    if (!agent || !agent->Enabled() || !agent->Warp(spot)) player->GetGameObject().GetTransform().SetPosition(spot);
    platform::Log::Info("Building: the player stands on the relocation carpet", this);
}

} // namespace game
