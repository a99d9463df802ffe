#pragma once
// Holds the game's data tables for the configuration loaders: the keyed tables
// are scene models that the model manager knows (the boot scene carries them);
// a table that is not there reads as empty. The home's start settings are a
// data asset of the resources.

#include "framework/config/IConfigData.h"
#include "framework/config/QuestMigration.h"
#include "game/progression/dialogue/DialogueData.h"
#include "game/progression/quests/QuestData.h"

namespace framework {
class ModelManager;
}

namespace game {

class BasicLocationSettings;
class NextDayData;
class BlueprintDataContainer;

class GameDataProvider {
public:
    explicit GameDataProvider(framework::ModelManager* models) : models_(models) {}

    const framework::IConfigData<std::int64_t, QuestData>& QuestTable() const;
    const framework::IConfigData<std::int64_t, TaskData>& TaskTable() const;
    const framework::IConfigData<framework::QuestStateVersion, framework::QuestMigrationEntity>& QuestMigrationTable()
        const;
    const framework::IConfigData<std::int64_t, DialogueData>& DialogueTable() const;
    // The packaged start settings of the home (a data asset), or null.
    const BasicLocationSettings* HomeSettings() const;
    // The packaged next-day rewards (a data asset), or null.
    const NextDayData* NextDay() const;
    // The packaged blueprint sheet (a data asset), or null.
    const BlueprintDataContainer* Blueprints() const;

private:
    framework::ModelManager* models_;
};

} // namespace game
