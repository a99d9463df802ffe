#pragma once
// The HUD popup of a timed effect: a header and a description written again
// every real second, open for the info's time (4 s for an effect icon). It
// opens at a world point, turned towards the middle of its parent so it stays
// on screen. A new press anywhere closes it, though not the press that opened
// it. Showing it again restarts both of its routines.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/effects/TimedEffectIcon.h"

namespace game::hud {

class TimedInfoPopup : public platform::Behaviour {
    HF_TYPE_BODY(TimedInfoPopup)
public:
    // Scene settings.
    platform::WeakRef<platform::Text> header;
    platform::WeakRef<platform::Text> body;

    void Show(TimedEffectIcon& info, platform::Vector3 worldPoint);
    void Hide();
    bool IsOpen() const;
    const TimedEffectIcon* Info() const { return info_.Get(); }

private:
    platform::Routine RefreshBody();
    platform::Routine CloseOnTapAway();
    void WriteBody();
    void Place(platform::Vector3 worldPoint);

    platform::WeakRef<TimedEffectIcon> info_;
    platform::RoutineHandle refresh_;
    platform::RoutineHandle tapAway_;
};
HF_TYPE(TimedInfoPopup, "Survival.UI.Hud.TimedInfoPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimedInfoPopup, header, body)

} // namespace game::hud
