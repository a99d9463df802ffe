#pragma once
// Registration of the crates, benches, contacts and the keypad.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterObjectTypes(platform::TypeRegistry& registry);
void RegisterObjectComponents();

} // namespace game
