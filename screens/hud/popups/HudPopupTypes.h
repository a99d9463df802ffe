#pragma once
// Registration of the HUD's popups: the name popup, the energy popup and its
// countdown and badge, and the jump-in animation.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterHudPopupTypes(platform::TypeRegistry& registry);
void RegisterHudPopupComponents();

}  // namespace game::hud
