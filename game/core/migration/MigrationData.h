#pragma once
// The stored data's migration record and the contract of a patch.
//
// "MigrationManager_Data" (JSON text in PrefsStore) holds currentVersion, the
// version the stored data was last migrated to (by number), and
// jsonMigratableFieldsTable, the JSON text of the migratable values (or null).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Stored by number; the numbers must not change.
enum class MigrationVersion : std::int32_t { Default = 0, V_0_1_424 = 1 };
HF_ENUM(MigrationVersion, Default, V_0_1_424)

struct MigrationData {
    MigrationVersion currentVersion = MigrationVersion::Default;
    std::optional<std::string> jsonMigratableFieldsTable;
};
HF_RECORD(MigrationData, currentVersion, jsonMigratableFieldsTable)
HF_TYPE(MigrationData, "Survival.CoreLogic.Migration.MigrationData", HF_NO_BASES, .module = "Game")

// A failed migration step. The message is the given text, or
// "Migration '<migration>':: <text>" when a migration is named.
class MigrationError : public platform::Error {
public:
    explicit MigrationError(const std::string& message) : Error(message) {}
    MigrationError(const std::string& migration, const std::string& message)
        : Error("Migration '" + migration + "':: " + message) {}
};

// One patch of the stored data. Apply changes PrefsStore; a failure throws.
class IMigration {
public:
    virtual ~IMigration() = default;
    virtual MigrationVersion MinVersion() const = 0;
    virtual void Apply() = 0;
};

} // namespace game
