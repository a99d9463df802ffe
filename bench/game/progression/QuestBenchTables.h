#pragma once
// Quest and task tables filled in code for the progression benchmarks: one
// provider that serves both to the quest manager's loaders.

#include <cstdint>
#include <map>

#include "framework/config/IConfigData.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/Object.h"

namespace benchquests {

template <class E>
struct MapTable final : framework::IConfigData<std::int64_t, E> {
    std::map<std::int64_t, E> rows;
    const std::map<std::int64_t, E>& Entities() const override { return rows; }
};
struct QuestPart : game::QuestDataLoader {
    MapTable<game::QuestData> quests;
    const framework::IConfigData<std::int64_t, game::QuestData>& GetData() override { return quests; }
};
struct TaskPart : game::TaskDataLoader {
    MapTable<game::TaskData> tasks;
    const framework::IConfigData<std::int64_t, game::TaskData>& GetData() override { return tasks; }
};
class Tables final : public platform::Object, public framework::IDataLoaderProvider, public QuestPart, public TaskPart {};

}  // namespace benchquests
