#pragma once

namespace platform {
class TypeRegistry;
}
namespace framework {
class SavedDataTypes;
}

namespace game {

// The companion's types by name; its components, animation events and
// settings asset for scene files (with an engine bound); its saved data.
void RegisterCompanionTypes(platform::TypeRegistry& registry);
void RegisterCompanionComponents();
void RegisterCompanionDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
