#pragma once
// The quest-migration rows by quest-state version, for the quest manager when
// it migrates quest state. A state manager without saved state, priority 1, so
// its table is loaded before the quest manager is injected.

#include <map>

#include "framework/config/QuestMigration.h"
#include "game/core/state/StateManagerBase.h"

namespace game {
using QuestMigrationDataLoader = framework::IConfigLoader<framework::QuestStateVersion, framework::QuestMigrationEntity>;
} // namespace game

// Beside its key and row types, where the type look-up finds it.
namespace framework {
HF_TYPE(::game::QuestMigrationDataLoader, "Survival.CoreLogic.IConfigLoader`2[QuestStateVersion,QuestMigrationEntity]",
        HF_NO_BASES, .module = "Game")
} // namespace framework

namespace game {

class QuestMigrationDataManager final : public StateManagerBase {
    HF_TYPE_BODY(QuestMigrationDataManager)
public:
    // KeyNotFoundError for a version without rows.
    const framework::QuestMigrationEntity& Get(framework::QuestStateVersion version) const;
    bool TryGetMigration(framework::QuestStateVersion version, const framework::QuestMigrationEntity*& entity) const;

protected:
    void LoadData() override;

private:
    std::map<framework::QuestStateVersion, framework::QuestMigrationEntity> entities_;
};
HF_TYPE(QuestMigrationDataManager, "Survival.CoreLogic.Quests.QuestMigrationDataManager", HF_BASES(StateManagerBase),
        .module = "Game", .priority = 1)

} // namespace game
