#pragma once
// Registration of the locations' small state scripts.

namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterLocationScriptTypes(platform::TypeRegistry& registry);
void RegisterLocationScriptComponents();

} // namespace game
