#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// Registers this library's types by name; the composition root calls it once.
void RegisterGameTypes(platform::TypeRegistry& registry);

} // namespace game
