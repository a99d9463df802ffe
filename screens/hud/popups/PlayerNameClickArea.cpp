/*
 * Passes a pointer click on to the name controller, or drops it when there is none.
 */
#include "screens/hud/popups/PlayerNameClickArea.h"

#include "platform/ui/events/EventData.h"

namespace game::hud {

void PlayerNameClickArea::OnPointerClick(platform::PointerEventData&) {
    if (NameChangeController* controller = GetController()) controller->OpenWindow();
}

}  // namespace game::hud
