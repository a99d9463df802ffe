#include "game/locations/scripts/RoofController.h"

#include <algorithm>

#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/scripts/RoofCondition.h"
#include "platform/physics/Collider.h"

namespace game {

bool RoofCondition::AllShown() const { return std::all_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; }); }

void RoofController::Start() {
    markers_.clear();
    if (platform::GameObject* shown = roof.Get())
        for (MiniMapMarker* marker : shown->GetComponentsInChildren<MiniMapMarker>(true)) markers_.emplace_back(marker);
}

RoofCondition* RoofController::UsedCondition() const { return index == -1 ? nullptr : condition.Get(); }

void RoofController::ShowRoof(bool shown) {
    if (platform::GameObject* target = roof.Get()) target->SetActive(shown);
    RoofCondition* shared = UsedCondition();
    if (shared && index >= 0 && static_cast<std::size_t>(index) < shared->flags.size()) shared->flags[index] = shown ? 1 : 0;
}

void RoofController::ShowMarkers(bool shown) {
    for (const auto& marker : markers_)
        if (MiniMapMarker* target = marker.Get()) target->GetGameObject().SetActive(shown);
}

void RoofController::PlayerEntered() {
    ShowRoof(false);
    ShowMarkers(false);
    if (RoofCondition* shared = UsedCondition())
        for (const auto& object : shared->objects)
            if (platform::GameObject* target = object.Get()) target->SetActive(false);
}

void RoofController::PlayerLeft() {
    ShowRoof(true);
    RoofCondition* shared = UsedCondition();
    if (!shared) {
        ShowMarkers(true);
        return;
    }
    const bool all = shared->AllShown();
    for (const auto& object : shared->objects)
        if (platform::GameObject* target = object.Get()) target->SetActive(all);
    ShowMarkers(all);
}

void RoofController::OnTriggerEnter(platform::Collider& other) {
    if (other.GetGameObject().CompareTag(kPlayerTag)) PlayerEntered();
}

void RoofController::OnTriggerExit(platform::Collider& other) {
    if (other.GetGameObject().CompareTag(kPlayerTag)) PlayerLeft();
}

} // namespace game
