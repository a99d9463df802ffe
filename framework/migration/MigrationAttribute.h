#pragma once
// The mark of a field of a saved-data type that a data migration must carry
// over: a migration key and the data version it belongs to. It is the field's
// migration data: the framework keeps its saved data as JSON in the
// preferences store, so that is the format and the location it reports.

#include <cstdint>
#include <string>

#include "framework/migration/IMigrationData.h"

namespace framework {

class MigrationAttribute : public IMigrationData {
public:
    MigrationAttribute(std::string key, std::int32_t version) : key_(std::move(key)), version_(version) {}

    framework::StorageFormat StorageFormat() const override { return StorageFormat::JSON; }
    framework::StorageLocation StorageLocation() const override { return StorageLocation::PlayerPref; }
    const std::string& Key() const override { return key_; }
    std::int32_t Version() const override { return version_; }

private:
    std::string key_;
    std::int32_t version_;
};

} // namespace framework
