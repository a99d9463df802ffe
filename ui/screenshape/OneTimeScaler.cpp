/*
 * Multiplies the rectangle's size by the factor on the first Apply, with a flag guarding against
 * compounding.
 */
#include "ui/screenshape/OneTimeScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game::screenshape {

void OneTimeScaler::Apply() {
    if (applied_) return;
    // Set before the lookup, so a call that finds no rectangle still uses up the one run.
    applied_ = true;
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>())
        rect->sizeDelta = platform::Vector2(rect->sizeDelta.x * factor.x, rect->sizeDelta.y * factor.y);
}

}  // namespace game::screenshape
