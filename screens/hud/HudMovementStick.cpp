#include "screens/hud/HudMovementStick.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/UiEventRecords.h"

namespace game::hud {

void HudMovementStick::Init() {
    MovementJoystick::Init();
    if (platform::RectTransform* back = background.Get()) home_ = back->anchoredPosition;
    initialised_ = true;
}

void HudMovementStick::GoHome() {
    if (platform::RectTransform* back = background.Get()) {
        back->anchoredPosition = home_;
        back->SyncTree();
    }
}

void HudMovementStick::OnPointerDown(platform::PointerEventData& eventData) {
    if (GameCore* core = GameCore::Instance())
        if (framework::EventManager* bus = core->Bus()) bus->Publish(events::TriggerPair(kTriggerName, kTutorialKey));
    if (platform::RectTransform* back = background.Get()) {
        back->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
        back->SyncTree();  // the drag below reads the moved centre
    }
    MovementJoystick::OnPointerDown(eventData);
}

void HudMovementStick::OnPointerUp(platform::PointerEventData& eventData) {
    MovementJoystick::OnPointerUp(eventData);
    GoHome();
}

void HudMovementStick::ResetStick() {
    if (!initialised_) Init();
    PointerUp();
    dragLocked_ = true;
    GoHome();
}

}  // namespace game::hud
