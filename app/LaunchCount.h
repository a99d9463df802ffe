#pragma once
// The number of times the game has been started, kept in the player's
// preferences under "LaunchCount".

namespace hollowfield {

// Counts this launch and returns its number (1 for the first). A stored count
// at the largest int stays there instead of wrapping to a negative one.
int CountLaunch();

}  // namespace hollowfield
