/*
 * Links the icons' press events to one shared popup: Awake attaches a handler to the listed icons,
 * a press shows the popup at that icon, and OnDestroy detaches the handlers.
 */
#include "screens/hud/effects/TimedIconPopupRelay.h"

#include "platform/engine/Transform.h"

namespace game::hud {

void TimedIconPopupRelay::Awake() {
    for (const auto& ref : icons)
        if (TimedEffectIcon* icon = ref.Get()) {
            icon->Clicked.Add({this, &TimedIconPopupRelay::OnIconClicked});
            // Remembers the icons actually attached, so a later change to the list cannot leave a
            // handler behind.
            listened_.push_back(icon);
        }
}

void TimedIconPopupRelay::OnDestroy() {
    for (const auto& ref : listened_)
        if (TimedEffectIcon* icon = ref.Get()) icon->Clicked.Remove({this, &TimedIconPopupRelay::OnIconClicked});
    listened_.clear();
}

void TimedIconPopupRelay::OnIconClicked(TimedEffectIcon& icon) {
    TimedInfoPopup* target = popup.Get();
    if (!target) return;
    const platform::Vector3 at = icon.GetTransform().Position();
    target->Show(icon, platform::Vector3(at.x, at.y, 0));
}

} // namespace game::hud
