#pragma once
// Registration of the terminal popup and its views.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterTerminalTypes(platform::TypeRegistry& registry);
void RegisterTerminalComponents();

} // namespace game
