#include "game/locations/scripts/MerchantLight.h"

#include "game/locations/daynight/DayNightController.h"

namespace game {

void MerchantLight::Start() {
    if (const DayNightController* cycle = DayNightController::Instance()) Follow(cycle->Stage());
}

void MerchantLight::OnEnable() {
    DayNightController::AddStageChanged(*this, [this](DayStage stage) { Follow(stage); });
}

void MerchantLight::OnDisable() { DayNightController::RemoveStageChanged(*this); }

void MerchantLight::Follow(DayStage stage) {
    if (platform::GameObject* light = lightObject.Get())
        light->SetActive(stage == DayStage::Dusk || stage == DayStage::Night);
}

} // namespace game
