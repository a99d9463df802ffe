#pragma once
// What a migrator is told about one piece of saved data: how it is stored,
// where, under which key, and the data version that introduced it.

#include <cstdint>
#include <string>

namespace framework {

// Stored numbers: keep the order.
enum class StorageFormat { JSON = 0, DATABASE = 1, BINARY = 2, HASHTABLE = 3 };
enum class StorageLocation { StreamingAssets = 0, PersistentDataPath = 1, PlayerPref = 2 };

class IMigrationData {
public:
    virtual ~IMigrationData() = default;
    virtual framework::StorageFormat StorageFormat() const = 0;
    virtual framework::StorageLocation StorageLocation() const = 0;
    virtual const std::string& Key() const = 0;
    virtual std::int32_t Version() const = 0;
};

} // namespace framework
