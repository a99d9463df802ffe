#pragma once
// Links the equipment collection's night light to the day-night cycle and the
// player character, which come after the items in the build order.

namespace game {

void LinkCharacterNightLight();

} // namespace game
