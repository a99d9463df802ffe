#include "game/CharacterNightLightLinks.h"

#include <utility>

#include "game/items/equipment/CharacterNightLight.h"
#include "game/locations/daynight/DayNightController.h"
#include "game/player/PlayerMainCharacterController.h"

namespace game {

void LinkCharacterNightLight() {
    CharacterNightLight& links = CharacterNightLight::Links();
    links.isNight = [] {
        const DayNightController* cycle = DayNightController::Instance();
        return cycle && cycle->Stage() == DayStage::Night;
    };
    links.setSecondLight = [](bool on) {
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->SetSecondLight(on);
    };
    links.followStage = [](const platform::Object& owner, std::function<void(bool)> changed) {
        DayNightController::RemoveStageChanged(owner);
        DayNightController::AddStageChanged(owner, [changed = std::move(changed)](DayStage stage) {
            changed(stage == DayStage::Night);
        });
    };
    links.stopFollowing = [](const platform::Object& owner) { DayNightController::RemoveStageChanged(owner); };
}

} // namespace game
