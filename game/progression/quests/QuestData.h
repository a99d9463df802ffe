#pragma once
// The story quest table's rows (QuestData), the statuses and kinds of quests,
// and the saved state of the quest manager.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/IConfigData.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/rewards/ConfigRecords.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Saved as the number. Completed (task done, reward waiting) comes before
// Collected (reward taken, final) in the life of a quest.
enum class QuestStatus : std::int32_t { Disabled = 0, InProgress = 1, Collected = 2, Completed = 3 };
enum class QuestType : std::int32_t { Undefined = 0, MainPlot = 1, Raiders = 2, Adventurer = 3, Daily = 4, Trader = 5 };
enum class MentorType : std::int32_t { Undefined = 0, Mia = 1, Raider = 2, Adventurer = 3, Main = 4, Ginger = 5 };

// One row of the quest table; the fields carry the JSON keys, the accessors the
// game's names.
struct QuestData : LongIdEntity {
    MentorType mentor = MentorType::Undefined;
    std::int32_t priority = 0;
    std::int64_t dialogueId = 0;
    std::string requiredQuestId;  // "a;b": quests to be Collected first; "0" or empty for none
    std::int32_t lifetime = 0;    // seconds
    std::string Description;
    std::int64_t taskIds = 0;     // the one task of the quest
    std::vector<std::int64_t> oldIds;
    std::optional<std::map<std::int32_t, std::int32_t>> reward;  // item id -> amount
    std::string hint;
    std::string goalTitle;
    std::int32_t experience = 0;
    bool alwaysCount = false;
    bool isAutoCollect = false;
    bool isNeedShowMiniPopup = false;

    MentorType Mentor() const { return mentor; }
    std::int32_t Priority() const { return priority; }
    std::int64_t TaskId() const { return taskIds; }
    std::int32_t Expereince() const { return experience; }
    bool AlwaysCount() const { return alwaysCount; }
    bool IsAutoCollect() const { return isAutoCollect; }
    std::int64_t Lifetime() const { return static_cast<std::int64_t>(lifetime) * 1000; }  // milliseconds
    bool HasLifetime() const { return lifetime > 0; }
    const std::map<std::int32_t, std::int32_t>& Rewards() const;
    // The pieces of requiredQuestId that are numbers, in order; parsed once.
    const std::vector<std::int64_t>& RequiredQuestIds() const;

private:
    mutable std::optional<std::vector<std::int64_t>> requiredIds_;
};
HF_RECORD_DERIVED(QuestData, LongIdEntity, mentor, priority, dialogueId, requiredQuestId, lifetime, Description,
                  taskIds, oldIds, reward, hint, goalTitle, experience, alwaysCount, isAutoCollect,
                  isNeedShowMiniPopup)
HF_TYPE(QuestData, "Survival.CoreLogic.Quests.QuestData", HF_NO_BASES, .module = "Game")

class IQuestState {
public:
    virtual ~IQuestState() = default;
    virtual std::int64_t Id() const = 0;
    virtual QuestStatus Status() const = 0;
    virtual void SetStatus(QuestStatus status) = 0;
    virtual TaskState& GetTaskState() = 0;
    virtual bool IsShowed() const = 0;
};

// One saved quest: "Task", "Id", "Status", "Showed". Reading also accepts the
// older form with "TaskStates" (task states by task id) in place of "Task".
struct QuestStateRecord final : IQuestState {
    QuestStateRecord() = default;
    QuestStateRecord(std::int64_t id, QuestStatus status, std::int64_t taskId) : Task(taskId), id_(id), status_(status) {}
    std::int64_t Id() const override { return id_; }
    QuestStatus Status() const override { return status_; }
    void SetStatus(QuestStatus status) override { status_ = status; }
    TaskState& GetTaskState() override { return Task; }
    bool IsShowed() const override { return showed_; }
    void SetShowed(bool showed) { showed_ = showed; }

    TaskState Task;
    std::int64_t id_ = 0;
    QuestStatus status_ = QuestStatus::Disabled;
    bool showed_ = false;
};

// Saved under "quest_manager_state": "version" and "QuestStates" (records by id in decimal).
struct QuestManagerState {
    static constexpr std::int32_t kCurrentVersion = 3;
    std::int32_t version = kCurrentVersion;
    std::map<std::int64_t, QuestStateRecord> QuestStates;
};
HF_RECORD(QuestManagerState, version, QuestStates)
HF_TYPE(QuestManagerState, "Survival.CoreLogic.Quests.QuestManagerState", HF_NO_BASES, .module = "Game")

using QuestDataLoader = framework::IConfigLoader<std::int64_t, QuestData>;
using TaskDataLoader = framework::IConfigLoader<std::int64_t, TaskData>;
HF_TYPE(QuestDataLoader, "Survival.CoreLogic.IConfigLoader`2[Quests.QuestData]", HF_NO_BASES, .module = "Game")
HF_TYPE(TaskDataLoader, "Survival.CoreLogic.IConfigLoader`2[Tasks.TaskData]", HF_NO_BASES, .module = "Game")

} // namespace game

namespace platform {
// Also reads the older record form ("TaskStates" in place of "Task").
template <>
struct JsonCodec<game::QuestStateRecord> {
    static void Write(nlohmann::ordered_json& out, const game::QuestStateRecord& record);
    static void Read(const nlohmann::ordered_json& in, game::QuestStateRecord& record, JsonReadContext& context);
};
} // namespace platform
