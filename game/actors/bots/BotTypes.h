#pragma once
// The human bots' types and scene components.

namespace platform {
class TypeRegistry;
}

namespace game {
void RegisterBotTypes(platform::TypeRegistry& registry);
void RegisterBotComponents();
} // namespace game
