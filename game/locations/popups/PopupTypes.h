#pragma once
// Registration of the location popups and floor scripts: the radio hint, the
// bunker floor switch, the remembered floor and the portal shown near the player.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterPopupTypes(platform::TypeRegistry& registry);
void RegisterPopupComponents();

} // namespace game
