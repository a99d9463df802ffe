#pragma once
// The icon of one of the player's five timed buffs, named by its stem
// ("ResistanceDamage", "DamageColdWeapons", "HealthRegenerator",
// "InvisibleGenom", "SpeedAccelerator"): the buff's stored start and end, and
// the item that started it for the description. A stem no buff has, or no
// game manager, reads as an effect that never runs.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/effects/ItemEffectIcon.h"

namespace game {
class TimedBuff;
}

namespace game::hud {

class BuffEffectIcon : public ItemEffectIcon {
    HF_TYPE_BODY(BuffEffectIcon)
public:
    // Scene setting.
    std::string buff;

    std::int64_t StartDate() const override;
    std::int64_t EndDate() const override;
    std::int32_t IconItemId() const override;

private:
    TimedBuff* Buff() const;
};
HF_TYPE(BuffEffectIcon, "Survival.UI.Hud.BuffEffectIcon", HF_BASES(ItemEffectIcon), .module = "Game")
HF_RECORD_DERIVED(BuffEffectIcon, DateEffectIcon, buff)

} // namespace game::hud
