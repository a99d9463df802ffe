#pragma once
// The quest and task tables as keyed scene models: they take their rows from
// the balance tables when their object wakes, keyed by id (the last row of an
// id wins).

#include <cstdint>

#include "framework/config/ConfigTable.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/TaskData.h"

namespace game {

class QuestConfigTable final : public framework::IdConfigTable<std::int64_t, QuestData> {
    HF_TYPE_BODY(QuestConfigTable)
};
HF_TYPE(QuestConfigTable, "Survival.CoreLogic.Quests.QuestConfigTable", HF_BASES(framework::SceneModel),
        .module = "Game")

class TaskConfigTable final : public framework::IdConfigTable<std::int64_t, TaskData> {
    HF_TYPE_BODY(TaskConfigTable)
};
HF_TYPE(TaskConfigTable, "Survival.CoreLogic.Tasks.TaskConfigTable", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
