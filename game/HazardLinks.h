#pragma once
// Tells the bunker's stake pits whether the player is building.

namespace game {

void LinkHazards();

} // namespace game
