#pragma once
// Whether the pointer is over the UI, so that a press on a window or a HUD
// button is not also taken by the world behind it (the cameras, the building
// screen).

namespace game::pointer {

// True when a UI raycast of the current event system at the mouse pointer hits
// any element; colliders do not count. False without an event system.
bool PointerOverUi();

}  // namespace game::pointer
