/*
 * Paints each graphic that still exists in the colour of the given state; empty slots are skipped.
 */
#include "ui/visuals/ColorStateGroup.h"

#include "platform/ui/Graphic.h"

namespace game::visuals {

void ColorStateGroup::SetActive(bool active) {
    for (const auto& slot : graphics)
        if (platform::Graphic* graphic = slot.Get()) graphic->SetColor(active ? activeColor : inactiveColor);
}

}  // namespace game::visuals
