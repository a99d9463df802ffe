#include "ui/general/TriggerRangeHandler.h"

#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Vector3.h"
#include "ui/general/Player.h"

namespace game::general {

std::vector<Player*> TriggerRangeHandler::GetPlayersInRange() {
    std::vector<Player*> near;
    for (Player* player : platform::FindObjectsOfType<Player>())
        if (IsPlayerInRange(player)) near.push_back(player);
    return near;
}

bool TriggerRangeHandler::IsPlayerInRange(const Player* player) {
    if (!player) return false;
    return platform::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position()) <= radius;
}

}  // namespace game::general
