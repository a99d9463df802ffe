#pragma once
// Links the bunker terminal's puzzle to the records the game publishes for it
// on the event bus, which are declared after the locations.

namespace game {

void LinkTerminal();

} // namespace game
