#pragma once
// The data provider the game core gives its state managers: one object that
// is every configuration loader the managers ask for (TryGetDataLoader hands
// out itself as the kind asked), answering from the game data provider without
// copying. Loader kinds join it as the features that own those tables arrive;
// until then a manager that asks for one fails with the state managers'
// missing-loader error, which the registry logs.

#include "framework/config/IConfigData.h"
#include "game/GameDataProvider.h"
#include "game/core/state/IHomeBase.h"
#include "game/crafting/sheet/BlueprintDataContainer.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/progression/dialogue/DialogueData.h"
#include "game/progression/nextday/INextDayDataLoader.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

namespace detail {
// One loader kind each: two bases' GetData of different results cannot be
// overridden in one class.
class QuestLoaderPart : public QuestDataLoader {
public:
    const framework::IConfigData<std::int64_t, QuestData>& GetData() override { return Provider().QuestTable(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class TaskLoaderPart : public TaskDataLoader {
public:
    const framework::IConfigData<std::int64_t, TaskData>& GetData() override { return Provider().TaskTable(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class QuestMigrationLoaderPart : public QuestMigrationDataLoader {
public:
    const framework::IConfigData<framework::QuestStateVersion, framework::QuestMigrationEntity>& GetData() override {
        return Provider().QuestMigrationTable();
    }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class DialogueLoaderPart : public DialogueDataLoader {
public:
    const framework::IConfigData<std::int64_t, DialogueData>& GetData() override { return Provider().DialogueTable(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class BasicLocationSettingsLoaderPart : public IBasicLocationSettingsLoader {
public:
    const BasicLocationSettings* GetData() override { return Provider().HomeSettings(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class NextDayLoaderPart : public INextDayDataLoader {
public:
    const NextDayData* GetData() override { return Provider().NextDay(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
class BlueprintContainerLoaderPart : public IBlueprintDataContainerLoader {
public:
    const BlueprintDataContainer* GetData() override { return Provider().Blueprints(); }

protected:
    virtual const GameDataProvider& Provider() const = 0;
};
} // namespace detail

class ConfigDataLoader : public platform::Object,
                         public framework::IDataLoaderProvider,
                         public detail::QuestLoaderPart,
                         public detail::TaskLoaderPart,
                         public detail::QuestMigrationLoaderPart,
                         public detail::DialogueLoaderPart,
                         public detail::BasicLocationSettingsLoaderPart,
                         public detail::NextDayLoaderPart,
                         public detail::BlueprintContainerLoaderPart {
    HF_TYPE_BODY(ConfigDataLoader)
public:
    explicit ConfigDataLoader(GameDataProvider provider = GameDataProvider(nullptr)) : provider_(provider) {}

protected:
    const GameDataProvider& Provider() const override { return provider_; }

private:
    GameDataProvider provider_;
};

HF_TYPE(ConfigDataLoader, "Survival.CoreLogic.ConfigDataLoader", HF_BASES(platform::Object), .module = "Game")

} // namespace game
