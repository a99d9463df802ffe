#pragma once
// Registration of the production stations' markers: the marker config asset,
// its model and host, the markers and the stations' views.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterProductionTypes(platform::TypeRegistry& registry);
void RegisterProductionComponents();

} // namespace game
