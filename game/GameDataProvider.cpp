#include "game/GameDataProvider.h"

#include "framework/models/ModelManager.h"
#include "game/building/BasicLocationSettings.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/crafting/sheet/BlueprintDataContainer.h"
#include "game/progression/quests/QuestConfigTables.h"
#include "platform/assets/Resources.h"

namespace game {
namespace {

template <class TEntity, class TKey = std::int64_t>
class EmptyTable final : public framework::IConfigData<TKey, TEntity> {
public:
    const std::map<TKey, TEntity>& Entities() const override { return rows_; }

private:
    std::map<TKey, TEntity> rows_;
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

const framework::IConfigData<framework::QuestStateVersion, framework::QuestMigrationEntity>&
GameDataProvider::QuestMigrationTable() const {
    static const EmptyTable<framework::QuestMigrationEntity, framework::QuestStateVersion> none;
    if (models_)
        if (auto* table = models_->Get<framework::QuestMigrationBalanceInjector>()) return *table;
    return none;
}

const framework::IConfigData<std::int64_t, DialogueData>& GameDataProvider::DialogueTable() const {
    static const EmptyTable<DialogueData> none;
    if (models_)
        if (auto* table = models_->Get<DialogueConfigTable>()) return *table;
    return none;
}

const BasicLocationSettings* GameDataProvider::HomeSettings() const {
    return platform::Resources::Load<BasicLocationSettings>(BasicLocationSettings::kResourceName);
}

const NextDayData* GameDataProvider::NextDay() const {
    // The game core reads this asset when it starts, before or without the
    // progression module's registrations (the core's own tests start it bare),
    // so its reader is bound here too; binding it again only replaces it.
    NextDayData::RegisterAssetType();
    return platform::Resources::Load<NextDayData>(NextDayData::kResource);
}

const BlueprintDataContainer* GameDataProvider::Blueprints() const {
    // Read when first asked, which may come before the crafting module's registrations.
    BlueprintDataContainer::RegisterAssetType();
    return platform::Resources::Load<BlueprintDataContainer>(BlueprintDataContainer::kResource);
}

} // namespace game
