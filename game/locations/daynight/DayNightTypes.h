#pragma once
// Registration of the day-night cycle and the night guests.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterDayNightTypes(platform::TypeRegistry& registry);
void RegisterDayNightComponents();

} // namespace game
