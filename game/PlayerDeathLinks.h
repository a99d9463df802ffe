#pragma once
// Links the player's way back from death to the location's save, the shop and
// the quest slots, which come after the player in the build order.

namespace game {

void LinkPlayerDeath();

} // namespace game
