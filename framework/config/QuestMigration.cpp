/*
 * Groups migration rows by quest-state version and stores one entity per version, keeping the rows
 * of each in the order they came.
 */
#include "framework/config/QuestMigration.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<framework::QuestManagerMigrationData>);

namespace framework {

void QuestMigrationBalanceInjector::InjectBalance(std::vector<QuestManagerMigrationData> rows) {
    std::map<QuestStateVersion, std::vector<QuestManagerMigrationData>> byVersion;
    std::vector<QuestStateVersion> order;
    for (QuestManagerMigrationData& row : rows) {
        auto [it, added] = byVersion.try_emplace(row.version);
        if (added) order.push_back(row.version);
        it->second.push_back(std::move(row));
    }
    // Walks the versions by first appearance, not in the map's sorted order, because Put appends
    // new keys to the table order. Put replaces a version's whole entity, so earlier rows are not
    // merged.
    for (QuestStateVersion version : order)
        Put(version, QuestMigrationEntity{version, std::move(byVersion[version])});
}

} // namespace framework
