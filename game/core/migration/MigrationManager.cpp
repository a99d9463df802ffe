#include "game/core/migration/MigrationManager.h"

#include <exception>
#include <string>

#include "game/core/migration/MigratableValuesStore.h"
#include "game/core/migration/PatchGroup.h"
#include "game/core/migration/PatchRegistry.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::MigrationData);

namespace game {

MigrationManager::MigrationManager(MigratableValuesStore& values)
    : MigrationManager(values, PatchRegistry::Patches()) {}

MigrationManager::MigrationManager(MigratableValuesStore& values, std::vector<std::shared_ptr<IMigration>> patches)
    : values_(values), patches_(std::move(patches)) {}

MigrationData MigrationManager::LoadRecord() const {
    MigrationData record;
    if (PrefsStore::HasKey(kSaveKey)) {
        const std::string text = PrefsStore::GetString(kSaveKey);
        try {
            platform::Json::ReadInto(text, record);
        } catch (const std::exception& error) {
            // An unreadable record must not stop the start: migrate as from the beginning.
            platform::Log::Error(std::string(kTag) + "The record under '" + kSaveKey + "' cannot be read (" +
                                 error.what() + "); it is read as absent");
            record = MigrationData{};
        }
    }
    values_.Load(record.jsonMigratableFieldsTable);
    return record;
}

void MigrationManager::WriteRecord(MigrationData record) const {
    record.jsonMigratableFieldsTable = values_.ToJson();
    PrefsStore::SetString(kSaveKey, platform::Json::Write(record));
    PrefsStore::Save();
}

void MigrationManager::Migrate() {
    MigrationData record = LoadRecord();
    PatchSequence sequence = PatchSequence::For(record.currentVersion, patches_);
    const auto destination = sequence.DestinationVersion().value_or(MigrationVersion::Default);
    if (record.currentVersion >= destination) return;

    const DataPlayerPrefs checkpoint = DataPlayerPrefs::CreateCurrentState();
    try {
        while (!sequence.Groups().empty()) {
            PatchGroup group = std::move(sequence.Groups().front());
            sequence.Groups().pop_front();
            group.Apply();
        }
    } catch (const std::exception& error) {
        platform::Log::Error("Failed to migrate from patch version '" +
                             std::to_string(static_cast<std::int32_t>(record.currentVersion)) + "' :: " +
                             error.what() + " :: <no stack trace>");
        checkpoint.RewritePlayerPerfs();
        WriteRecord(LoadRecord());
        return;
    }
    record.currentVersion = destination;
    WriteRecord(record);
}

} // namespace game
