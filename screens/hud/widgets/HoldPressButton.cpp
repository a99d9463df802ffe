/*
 * Times a press frame by frame: pointer down arms it, Update fires held_ once the time is reached,
 * and up or exit both end it through Close.
 */
#include "screens/hud/widgets/HoldPressButton.h"

#include "platform/engine/Time.h"
#include "platform/ui/events/EventData.h"

namespace game::hud {

void HoldPressButton::OnPointerDown(platform::PointerEventData& eventData) {
    pressPosition_ = platform::Vector3(eventData.position.x, eventData.position.y, 0);
    pressing_ = true;
}

void HoldPressButton::Update() {
    if (!pressing_) return;
    elapsed_ += platform::Time::unscaledDeltaTime();
    if (elapsed_ < holdTime) return;
    // State is settled before held_ fires, so a listener calling Close gets released_ raised at
    // once.
    elapsed_ = 0;
    pressing_ = false;
    isHeld_ = true;
    held_.Invoke(pressPosition_);
}

void HoldPressButton::Close() {
    // Lifting after sliding off finds isHeld_ already false and raises nothing more.
    if (isHeld_) released_.Invoke();
    pressing_ = false;
    isHeld_ = false;
    elapsed_ = 0;
}

void HoldPressButton::OnPointerUp(platform::PointerEventData& /*eventData*/) { Close(); }

void HoldPressButton::OnPointerExit(platform::PointerEventData& /*eventData*/) { Close(); }

}  // namespace game::hud
