#pragma once
// A date effect icon described by an item: the item's catalogue description
// and the time left.

#include <cstdint>
#include <string>

#include "platform/runtime/TypeInfo.h"
#include "screens/hud/effects/DateEffectIcon.h"

namespace game::hud {

class ItemEffectIcon : public DateEffectIcon {
    HF_TYPE_BODY(ItemEffectIcon)
public:
    virtual std::int32_t IconItemId() const = 0;
    std::string GeneratePopupDescription() const override;
};
HF_TYPE(ItemEffectIcon, "Survival.UI.Hud.ItemEffectIcon", HF_BASES(DateEffectIcon), .module = "Game",
        .creatable = false)

} // namespace game::hud
