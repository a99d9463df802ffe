#pragma once

namespace platform {
class AssetDatabase;
class TypeRegistry;
}

namespace framework {

// Registers this library's types by name; the composition root calls it once.
void RegisterFrameworkTypes(platform::TypeRegistry& registry);

class SavedDataTypes;
class BalanceTypes;

// The saved data types and balance row types the framework itself defines.
void RegisterFrameworkDataTypes(SavedDataTypes& dataTypes, BalanceTypes& rowTypes);

// The framework's asset types (the packaged balance collection and the settings
// collection) in an asset database.
void RegisterFrameworkAssetTypes(platform::AssetDatabase& database);

} // namespace framework
