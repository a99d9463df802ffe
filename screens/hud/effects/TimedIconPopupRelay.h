#pragma once
// Opens the timed info popup at whichever effect icon is pressed. It listens
// to the listed icons from its creation until it is destroyed.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/effects/TimedEffectIcon.h"
#include "screens/hud/effects/TimedInfoPopup.h"

namespace game::hud {

class TimedIconPopupRelay : public platform::Behaviour {
    HF_TYPE_BODY(TimedIconPopupRelay)
public:
    // Scene settings.
    platform::WeakRef<TimedInfoPopup> popup;
    std::vector<platform::WeakRef<TimedEffectIcon>> icons;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnIconClicked(TimedEffectIcon& icon);
    std::vector<platform::WeakRef<TimedEffectIcon>> listened_;
};
HF_TYPE(TimedIconPopupRelay, "Survival.UI.Hud.TimedIconPopupRelay", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimedIconPopupRelay, popup, icons)

} // namespace game::hud
