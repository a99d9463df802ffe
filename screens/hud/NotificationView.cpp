/*
 * Paints a badge from a count; with a maximum of 99, 99 is printed and 100 gives the overflow
 * text.
 */
#include "screens/hud/NotificationView.h"

namespace game::hud {

void NotificationView::Repaint(std::int32_t value) {
    if (platform::GameObject* object = badge.Get()) object->SetActive(value != 0);
    const bool overflows = maximum > 0 && value > maximum;
    if (platform::Text* text = countText.Get()) text->SetText(overflows ? overflowText : std::to_string(value));
}

}  // namespace game::hud
