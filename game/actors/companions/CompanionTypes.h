#pragma once

namespace platform {
class TypeRegistry;
}
namespace framework {
class SavedDataTypes;
}

namespace game {

// The companion's types by name, its components and animation events for
// scene files, its settings asset and its saved data.
void RegisterCompanionTypes(platform::TypeRegistry& registry);
void RegisterCompanionComponents();
void RegisterCompanionDataTypes(framework::SavedDataTypes& dataTypes);

} // namespace game
