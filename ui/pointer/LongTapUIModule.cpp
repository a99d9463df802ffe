/*
 * Times a press with three fields: the pointer callbacks open and close it, and FixedUpdate checks
 * its age at each fixed step.
 */
#include "ui/pointer/LongTapUIModule.h"

#include "platform/engine/Time.h"

namespace game::pointer {

namespace {
float Now() { return static_cast<float>(platform::Time::realtimeSinceStartup()); }
}  // namespace

void LongTapUIModule::OnPointerDown(platform::PointerEventData&) {
    // A second pointer going down during a press does not restart the timing.
    if (isPressed) return;
    pressTime = Now();
    isPressed = true;
}

void LongTapUIModule::FixedUpdate() {
    if (!isPressed || isLongTapFired || Now() - pressTime < longTapDelay) return;
    // Set before the event so that later steps of the same press raise nothing more.
    isLongTapFired = true;
    onLongTap.Invoke(true);
}

void LongTapUIModule::OnPointerUp(platform::PointerEventData&) {
    isPressed = false;
    if (!isLongTapFired) return;
    isLongTapFired = false;
    onLongTap.Invoke(true);
}

}  // namespace game::pointer
