#pragma once
// Registration of the home tutorial's arrows.

namespace platform {
class TypeRegistry;
}

namespace game {
void RegisterHomeTutorialArrowTypes(platform::TypeRegistry& registry);
void RegisterHomeTutorialArrowComponents();
}  // namespace game
