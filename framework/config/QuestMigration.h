#pragma once
// The quest-migration table: the rows of QuestManagerMigrationData grouped by the
// quest-state version they belong to.
//
// Row JSON: {"version": 3, "id": 120, "replacingIds": [118, 119], "resetIfInProgress": true}
// (version is a QuestStateVersion number).

#include <cstdint>
#include <vector>

#include "framework/balance/IBalance.h"
#include "framework/config/ConfigTable.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"

namespace framework {

// Stored by number; the order must not change.
enum class QuestStateVersion { Default, Patch_0_1_422, V_0_1_432, V_0_4_2, V_0_4_5, V_0_4_6, V_0_4_9 };
HF_ENUM(QuestStateVersion, Default, Patch_0_1_422, V_0_1_432, V_0_4_2, V_0_4_5, V_0_4_6, V_0_4_9)

struct QuestManagerMigrationData : IBalance {
    QuestStateVersion version = QuestStateVersion::Default;
    // The quest the migration targets.
    std::int64_t id = 0;
    std::vector<std::int64_t> replacingIds;
    bool resetIfInProgress = false;
};
HF_RECORD(QuestManagerMigrationData, version, id, replacingIds, resetIfInProgress)
HF_TYPE(QuestManagerMigrationData, "Architecture.Core.Config.QuestManagerMigrationData", HF_BASES(IBalance),
        .module = "Framework")

// One version's rows, in table order.
struct QuestMigrationEntity {
    QuestStateVersion Id = QuestStateVersion::Default;
    std::vector<QuestManagerMigrationData> questManagerMigrationData;
};

// Each injection groups its rows by version and sets the entity of every version
// it has; versions it lacks keep what they held.
class QuestMigrationBalanceInjector : public ConfigTable<QuestStateVersion, QuestMigrationEntity>,
                                      public IBalanceHandler<QuestManagerMigrationData> {
    HF_TYPE_BODY(QuestMigrationBalanceInjector)
public:
    void InjectBalance(std::vector<QuestManagerMigrationData> rows) override;
};

HF_TYPE(QuestMigrationBalanceInjector, "Architecture.Core.Config.QuestMigrationBalanceInjector",
        HF_BASES(SceneModel), .module = "Framework")

} // namespace framework
