#pragma once
// What the three Next Day views share: the event's manager, taken from the
// game core, and the icon of a reward item.

#include <cstdint>

namespace platform {
class Sprite;
}

namespace game {
class NextDayManager;
}

namespace game::hud {

// The game core's Next Day manager, or null.
NextDayManager* FindNextDayManager();

}  // namespace game::hud
