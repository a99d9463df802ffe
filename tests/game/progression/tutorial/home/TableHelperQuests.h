#pragma once
// Story quests and their tasks as the quest helper markers see them, kept in
// tables a test or benchmark fills: `AddQuest` makes a visible quest with one
// task row; the task object itself is the caller's to make (`SetTask`).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/TaskBase.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/tutorial/home/HelperController.h"

namespace gametest {

class TableHelperQuests : public game::IHelperQuests {
public:
    // A quest of `id` in progress whose one task is a row of `taskId` (none when withRow is false).
    game::TaskData* AddQuest(std::int64_t id, std::int64_t taskId, game::TaskType type, game::TaskValues values,
                             bool withRow = true) {
        game::QuestData& quest = quests_[id];
        quest.id = id;
        quest.taskIds = taskId;
        quest.goalTitle = "Quests/Quest_" + std::to_string(id) + "_Goal";
        visible.push_back({id, true});
        if (!withRow) return nullptr;
        game::TaskData& row = rows_[taskId];
        row.id = taskId;
        row.taskType = type;
        row.taskValues = std::move(values);
        states_[taskId] = game::TaskState(taskId);
        return &row;
    }
    game::TaskState& StateOf(std::int64_t taskId) { return states_[taskId]; }
    void SetTask(std::int64_t taskId, std::unique_ptr<game::TaskBase> task) { tasks_[taskId] = std::move(task); }
    void SetInProgress(std::int64_t id, bool inProgress) {
        for (Visible& quest : visible)
            if (quest.id == id) quest.inProgress = inProgress;
    }

    std::vector<Visible> VisibleQuests() const override { return visible; }
    const game::QuestData* GetQuestData(std::int64_t id) const override {
        auto it = quests_.find(id);
        return it == quests_.end() ? nullptr : &it->second;
    }
    const game::TaskData* GetTaskData(std::int64_t id) const override {
        auto it = rows_.find(id);
        return it == rows_.end() ? nullptr : &it->second;
    }
    const game::TaskBase* GetTask(std::int64_t id) const override {
        auto it = tasks_.find(id);
        return it == tasks_.end() ? nullptr : it->second.get();
    }

    std::vector<Visible> visible;

private:
    std::map<std::int64_t, game::QuestData> quests_;
    std::map<std::int64_t, game::TaskData> rows_;
    std::map<std::int64_t, game::TaskState> states_;
    std::map<std::int64_t, std::unique_ptr<game::TaskBase>> tasks_;
};

}  // namespace gametest
