#pragma once
// The quest window's views, for the type and component registries.

namespace platform {
class TypeRegistry;
}

namespace game::hud {
void RegisterQuestScreenTypes(platform::TypeRegistry& registry);
void RegisterQuestScreenComponents();
}  // namespace game::hud
