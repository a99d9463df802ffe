#pragma once
// Which pointer event, mouse button, held key or tap kind triggers one of the
// slot views' actions (use, unstack, context menu). The inventory settings hold
// three of them.

#include "platform/codec/Record.h"
#include "platform/input/KeyCode.h"

namespace platform {
class PointerEventData;
}

namespace game::inventory {

// The pointer event an action fires on; None never fires, All accepts any.
enum class EventType { OnPointerUp = 0, OnPointerDown = 1, None = 2, All = 3 };
// The tap kind recognised by the slot views.
enum class MobileUIAction { LongTap = 0, DoubleTap = 1, SingleTap = 2, None = 3 };
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct InventoryActionInput {
    InventoryActionInput() = default;
    InventoryActionInput(PointerButton pointerButton, EventType event, platform::KeyCode key, MobileUIAction tap)
        : eventType(event), button(pointerButton), keyCode(key), mobileAction(tap) {}

    EventType eventType = EventType::OnPointerUp;
    PointerButton button = PointerButton::Left;
    // A key that must be held as well; None for no key.
    platform::KeyCode keyCode = platform::KeyCode::None;
    // Accept mobileAction on desktop too.
    bool mobileActionOnAllPlatforms = false;
    MobileUIAction mobileAction = MobileUIAction::None;

    // eventUsed is the phase the caller is in (All passes any input's phase,
    // None passes none); actionPerformed the tap kind recognised, if any; the
    // event, when given, is tested for the button and the key.
    bool Matches(MobileUIAction actionPerformed, EventType eventUsed, const platform::PointerEventData* eventData) const;
    bool Matches(const platform::PointerEventData* eventData, EventType eventUsed) const {
        return Matches(MobileUIAction::None, eventUsed, eventData);
    }
};

}  // namespace game::inventory
