#pragma once
// Links the developer tools of the core to the ad show controller, which comes
// after the core in the build order.

namespace game {

void LinkDeveloperTools();

} // namespace game
