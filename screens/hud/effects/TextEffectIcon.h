#pragma once
// A date effect icon described by a text of its own and the time left.

#include <string>

#include "platform/runtime/TypeInfo.h"
#include "screens/hud/effects/DateEffectIcon.h"

namespace game::hud {

class TextEffectIcon : public DateEffectIcon {
    HF_TYPE_BODY(TextEffectIcon)
public:
    virtual std::string DescriptionText() const = 0;
    std::string GeneratePopupDescription() const override;
};
HF_TYPE(TextEffectIcon, "Survival.UI.Hud.TextEffectIcon", HF_BASES(DateEffectIcon), .module = "Game",
        .creatable = false)

} // namespace game::hud
