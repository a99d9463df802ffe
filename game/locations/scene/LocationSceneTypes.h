#pragma once
// Registration of the location scene behaviours: the bounds and their exit
// marker, the door trap and spawn zone, and the jammed, self-closing,
// walk-in-exit and generator doors.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLocationSceneTypes(platform::TypeRegistry& registry);
void RegisterLocationSceneComponents();

} // namespace game
