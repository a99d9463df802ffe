#pragma once
// The radiation icon: shown while the player carries any radiation, with a
// description of the translated radiation text formatted with the value.

#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/effects/TimedEffectIcon.h"

namespace framework {
class EventManager;
}

namespace game {
struct RadiationChangedEvent;
}

namespace game::hud {

class RadiationEffectIcon : public TimedEffectIcon {
    HF_TYPE_BODY(RadiationEffectIcon)
public:
    static constexpr const char* kDescriptionTerm = "StatsDefinition/Stat_Radiation_Description";

    float Radiation() const { return radiation_; }
    std::string GeneratePopupDescription() const override;

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRadiationChanged(const RadiationChangedEvent& e);
    void Apply(float radiation);

    float radiation_ = 0;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(RadiationEffectIcon, "Survival.UI.Hud.RadiationEffectIcon", HF_BASES(TimedEffectIcon), .module = "Game")
HF_RECORD_DERIVED(RadiationEffectIcon, TimedEffectIcon)

} // namespace game::hud
