/*
 * Takes the quest-migration rows from their loader and serves them by version. Get treats an
 * unknown version as an error, while TryGetMigration reports it in its result.
 */
#include "game/core/state/QuestMigrationDataManager.h"

#include <string>

#include "platform/runtime/Errors.h"

namespace game {

void QuestMigrationDataManager::LoadData() { entities_ = GetLoader<QuestMigrationDataLoader>().GetData().Entities(); }

const framework::QuestMigrationEntity& QuestMigrationDataManager::Get(framework::QuestStateVersion version) const {
    const auto found = entities_.find(version);
    if (found == entities_.end())
        throw platform::KeyNotFoundError("[QuestMigrationDataManager] No quest migration for version " +
                                         std::to_string(static_cast<int>(version)));
    return found->second;
}

bool QuestMigrationDataManager::TryGetMigration(framework::QuestStateVersion version,
                                                const framework::QuestMigrationEntity*& entity) const {
    const auto found = entities_.find(version);
    // Written on a miss too, as null. On a hit it points into entities_, so it must not be used
    // after the table is loaded again or the manager is gone.
    entity = found == entities_.end() ? nullptr : &found->second;
    return entity != nullptr;
}

} // namespace game
