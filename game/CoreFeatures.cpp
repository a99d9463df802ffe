// The features the game core builds on, served by the composition root: the
// state manager kinds and the configuration loaders they read.
#include "game/ConfigDataLoader.h"
#include <filesystem>

#include "game/building/BuildingCollectionStorage.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/HomeLocationManager.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/core/state/TutorialManager.h"
#include "game/core/statistics/CraftNeeds.h"
#include "game/core/statistics/StatisticManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/notifications/NotificationsManager.h"
#include "game/progression/quests/TaskStateStore.h"

namespace game {

std::vector<const platform::TypeInfo*> GameStateManagerTypes() {
    // The features that own state managers add their kinds here; the task store
    // comes first, so the quests find its factory. Priorities reorder them: the
    // tutorial and the quest migration data (1) before the rest.
    return {&platform::TypeOf<TutorialManager>(), &platform::TypeOf<QuestMigrationDataManager>(),
            &platform::TypeOf<TaskStateStore>(), &platform::TypeOf<QuestManager>(), &platform::TypeOf<NotificationsManager>(),
            &platform::TypeOf<HomeLocationManager>(), &platform::TypeOf<StatisticManager>(),
            &platform::TypeOf<DialogueManager>(), &platform::TypeOf<NextDayManager>()};
}

// Defined here, where the core's accessor may see the feature's manager.
NextDayManager* GameCore::GetNextDayManager() const { return FindManager<NextDayManager>(); }

std::unique_ptr<framework::IDataLoaderProvider> MakeConfigDataLoader(framework::ModelManager* models) {
    return std::make_unique<ConfigDataLoader>(GameDataProvider(models));
}

std::shared_ptr<ChestHuntingManager> MakeChestHuntingManager(GameCore& core) {
    TaskStateStore* tasks = core.FindManager<TaskStateStore>();
    if (!tasks || !tasks->Factory()) return nullptr;
    // Without a document that reads there is no event, and the saved state is
    // left as it is (its chests could not be matched to anything).
    std::optional<ChestHuntingData> data = ChestHuntingData::LoadPackaged();
    if (!data) return nullptr;
    ChestHuntingContext context;
    context.bus = core.Bus();
    context.tutorial = core.GetTutorialManager();
    auto manager = std::make_shared<ChestHuntingManager>(std::move(*data), tasks->Factory(), std::move(context));
    manager->Init();
    return manager;
}

bool HomeLayoutWasStored() {
    // The game manager's model loaded the layout before the state managers
    // start; without one, look where the layout is kept.
    if (GameManager* manager = GameManager::Instance())
        if (BuildingItemsModel* model = manager->BuildingDataModel()) return !model->IsFreshBase();
    namespace fs = std::filesystem;
    std::error_code ignored;
    return PrefsStore::HasKey(BuildingCollectionStorage::kKey) ||
           fs::exists(BuildingCollectionStorage::FilePath(), ignored) ||
           fs::exists(BuildingCollectionStorage::FilePathBackup(), ignored);
}

std::optional<std::vector<CraftNeed>> LookUpCraftNeeds(std::int32_t blueprintId) {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    const BlueprintEntity* blueprint = catalog ? catalog->GetBlueprint(blueprintId) : nullptr;
    if (!blueprint) return std::nullopt;
    inventory::HomeStorageInventory* storage = inventory::HomeStorageInventory::Existing();
    std::vector<CraftNeed> needs;
    for (const ItemAmount& required : blueprint->RequiredItems.Items) {
        CraftNeed need;
        need.ItemId = static_cast<std::int32_t>(required.ItemId());
        need.Amount = required.Amount();
        need.Owned = storage ? storage->GetItemCount(required.ItemId()) : 0;
        needs.push_back(need);
    }
    return needs;
}

} // namespace game
