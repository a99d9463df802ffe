#pragma once
// A merchant's lamp: off at dawn and by day, on at dusk and at night. It
// follows the day-night stage while enabled.
#include "game/locations/daynight/DayStage.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MerchantLight : public platform::Behaviour {
    HF_TYPE_BODY(MerchantLight)
public:
    platform::WeakRef<platform::GameObject> lightObject;

    void Follow(DayStage stage);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(MerchantLight, "Survival.Locations.MerchantLight", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MerchantLight, lightObject)

} // namespace game
