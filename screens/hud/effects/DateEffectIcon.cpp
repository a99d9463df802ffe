/*
 * Hides the icon once the clock reaches the end date, the exact moment included, and otherwise
 * shows it and updates its fill.
 */
#include "screens/hud/effects/DateEffectIcon.h"

namespace game::hud {

void DateEffectIcon::Refresh() {
    const std::int64_t now = Now();
    const std::int64_t end = EndDate();
    if (now >= end) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (platform::Image* image = fill.Get())
        image->SetFillAmount(TimeFill(static_cast<double>(StartDate()), static_cast<double>(end), static_cast<double>(now)));
}

} // namespace game::hud
