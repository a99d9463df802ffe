#pragma once
// Holds the game's data tables for the configuration loaders: the keyed tables
// are scene models that the model manager knows (the boot scene carries them);
// a table that is not there reads as empty.

#include "framework/config/IConfigData.h"
#include "game/progression/quests/QuestData.h"

namespace framework {
class ModelManager;
}

namespace game {

class GameDataProvider {
public:
    explicit GameDataProvider(framework::ModelManager* models) : models_(models) {}

    const framework::IConfigData<std::int64_t, QuestData>& QuestTable() const;
    const framework::IConfigData<std::int64_t, TaskData>& TaskTable() const;

private:
    framework::ModelManager* models_;
};

} // namespace game
