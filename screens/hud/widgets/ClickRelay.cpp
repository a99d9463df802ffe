/*
 * Passes each pointer click on to the clicked_ listeners, without its event data.
 */
#include "screens/hud/widgets/ClickRelay.h"

namespace game::hud {

void ClickRelay::OnPointerClick(platform::PointerEventData& /*eventData*/) { clicked_.Invoke(); }

}  // namespace game::hud
