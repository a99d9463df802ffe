/*
 * Joins the derived icon's own text and the time left into the popup description.
 */
#include "screens/hud/effects/TextEffectIcon.h"

#include "screens/hud/effects/DurationText.h"

namespace game::hud {

std::string TextEffectIcon::GeneratePopupDescription() const {
    return DescriptionText() + "\n" + DurationText::FromSeconds(RemainingSeconds());
}

} // namespace game::hud
