/*
 * Walks a module's marked fields once per rise of the data version.
 */
#include "framework/migration/DataMigrator.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace framework {

void DataMigrator::Migrate(std::int32_t version) {
    // With 3 stored, Migrate(3) returns here and Migrate(4) goes on.
    if (platform::PlayerPrefs::GetInt(kVersionKey, 0) >= version) return;
    for (const MigrationModule::Type& type : module_.Types()) {
        if (!type.isSavedDataClass) continue;
        for (const MarkedField& field : type.markedFields) {
            if (migrator_.CanMigrate(field.attribute))
                migrator_.Migrate(field.attribute);
            else
                platform::Log::Error("Cant migrate field: " + field.name);
        }
    }
    // Reached even when fields were declined, so those are not offered again for this version.
    platform::PlayerPrefs::SetInt(kVersionKey, version);
}

} // namespace framework
