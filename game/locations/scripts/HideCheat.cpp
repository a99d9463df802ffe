#include "game/locations/scripts/HideCheat.h"

namespace game {

void HideCheat::OnEnable() {
    for (const auto& each : objects)
        if (platform::GameObject* object = each.Get()) object->SetActive(false);
}

} // namespace game
