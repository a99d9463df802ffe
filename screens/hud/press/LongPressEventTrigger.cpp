/*
 * Times a press by comparing the clock on each Update with the moment saved on pointer down.
 */
#include "screens/hud/press/LongPressEventTrigger.h"

#include "platform/engine/Time.h"

namespace game::hud {

void LongPressEventTrigger::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    pressTime_ = platform::Time::time();
    pressed_ = true;
    fired_ = false;
}

void LongPressEventTrigger::Update() {
    // The hold must exceed holdTime: at 1.0, a press begun at 5.0 does not fire at 6.0 but on the
    // first update after it.
    if (!pressed_ || fired_ || platform::Time::time() - pressTime_ <= holdTime) return;
    fired_ = true;
    longPress.Invoke();
}

} // namespace game::hud
