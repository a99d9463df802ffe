#pragma once
// Registration of the companion quest chain's components.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterQuestTypes(platform::TypeRegistry& registry);
void RegisterQuestComponents();

} // namespace game
