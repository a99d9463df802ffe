#pragma once
// Links the home base's attack waves and night guests to the building
// assistant, which comes after them in the build order: the walls the wave
// zombies strike and the doors the night guest prowls.

namespace game {

void LinkHomeWaves();

} // namespace game
