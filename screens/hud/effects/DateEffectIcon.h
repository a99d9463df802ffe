#pragma once
// An effect icon that runs between two dates of the game's clock: shown with a
// radial fill of the time left while now is before the end, hidden once the
// end has passed. It refreshes on its first frame, every frame and whenever
// its effect announces a change.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/effects/TimedEffectIcon.h"

namespace game::hud {

class DateEffectIcon : public TimedEffectIcon {
    HF_TYPE_BODY(DateEffectIcon)
public:
    // Scene setting.
    platform::WeakRef<platform::Image> fill;

    virtual std::int64_t StartDate() const = 0;
    virtual std::int64_t EndDate() const = 0;
    std::int64_t RemainingSeconds() const { return EndDate() - Now(); }

    void Refresh();
    void Initialize() override { Refresh(); }
    void Update() override { Refresh(); }
};
HF_TYPE(DateEffectIcon, "Survival.UI.Hud.DateEffectIcon", HF_BASES(TimedEffectIcon), .module = "Game",
        .creatable = false)
HF_RECORD_DERIVED(DateEffectIcon, TimedEffectIcon, fill)

} // namespace game::hud
