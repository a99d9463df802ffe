// The features the game core builds on, served by the composition root: the
// state manager kinds and the configuration loaders they read.
#include "game/ConfigDataLoader.h"
#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStateStore.h"

namespace game {

std::vector<const platform::TypeInfo*> GameStateManagerTypes() {
    // The features that own state managers add their kinds here; the task store
    // comes first, so the quests find its factory.
    return {&platform::TypeOf<TaskStateStore>(), &platform::TypeOf<QuestManager>()};
}

std::unique_ptr<framework::IDataLoaderProvider> MakeConfigDataLoader(framework::ModelManager* models) {
    return std::make_unique<ConfigDataLoader>(GameDataProvider(models));
}

} // namespace game
