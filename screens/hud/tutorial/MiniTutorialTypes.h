#pragma once
// Registration of the home's mini-tutorial runner and its highlights, and of
// the dialogue window.

namespace platform {
class TypeRegistry;
}

namespace game::hud {

void RegisterMiniTutorialTypes(platform::TypeRegistry& registry);
void RegisterMiniTutorialComponents();

}  // namespace game::hud
