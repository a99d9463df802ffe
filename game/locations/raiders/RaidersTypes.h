#pragma once
// Registration of the raid location's parts: the noise and its bar, the
// raiders' building, its walls, container choosers, raid flag and warnings,
// the shortcut walls and the roofs that hide.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterRaidersTypes(platform::TypeRegistry& registry);
void RegisterRaidersComponents();

} // namespace game
