#include "game/GameDataProvider.h"

#include "framework/models/ModelManager.h"
#include "game/progression/quests/QuestConfigTables.h"

namespace game {
namespace {

template <class TEntity>
class EmptyTable final : public framework::IConfigData<std::int64_t, TEntity> {
public:
    const std::map<std::int64_t, TEntity>& Entities() const override { return rows_; }

private:
    std::map<std::int64_t, TEntity> rows_;
};

} // namespace

const framework::IConfigData<std::int64_t, QuestData>& GameDataProvider::QuestTable() const {
    static const EmptyTable<QuestData> none;
    if (models_)
        if (auto* table = models_->Get<QuestConfigTable>()) return *table;
    return none;
}

const framework::IConfigData<std::int64_t, TaskData>& GameDataProvider::TaskTable() const {
    static const EmptyTable<TaskData> none;
    if (models_)
        if (auto* table = models_->Get<TaskConfigTable>()) return *table;
    return none;
}

} // namespace game
