#pragma once
// The task table's rows (TaskData), the saved progress of one task (TaskState),
// the task kinds' numbers, and the errors of building a task.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/progression/rewards/ConfigRecords.h"
#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Stored numbers ("taskType"); 21 to 30 are not used. The kinds 0, 4, 6, 10,
// 11, 12, 14, 19 and 20 have no task class.
enum class TaskType : std::int32_t {
    Undefined = 0,
    CompleteNpcQuest = 1,
    ClearLocation = 2,
    TradeWithNPC = 3,
    ExploreObjectInLocation = 4,
    RecieveItem = 5,
    RecieveItemInLocation = 6,
    VisitLocation = 7,
    BuildHouseElement = 8,
    RepairObject = 9,
    GiveItemToNPC = 10,
    CheckEmail = 11,
    InteractionWithResourceObject = 12,
    CraftItemInDevice = 13,
    CraftItemByBlueprint = 14,
    KillEnemy = 15,
    InstallDevice = 16,
    FindBunkerPassword = 17,
    ShareWithRaiders = 18,
    ComeForCoordinates = 19,  // stored name "ComeForСoordinates", with a Cyrillic Es
    GiveTheShare = 20,
    Interaction = 31,
    ItemInInventory = 32,
    CraftUpgrade = 33,
    StartCraftItemInDevice = 34,
    EnterInGame = 35,
    SpendTimeInGame = 36,
    ViewAds = 37,
    ArriveToLocation = 38,
};

enum class TaskStatus : std::int32_t { Untouched = 0, InProgress = 1, Completed = 2 };
enum class TaskColour : std::int32_t { Undefined = 0, Yellow = 1, Red = 2, Blue = 3, Green = 4 };

// One value of a row's "taskValues": the JSON text, number or flag as written.
struct TaskValue {
    enum class Kind { Null, Text, Number, Flag } kind = Kind::Null;
    std::string text;    // Text: the text; Number: its shortest form; Flag: "true"/"false"
    double number = 0;   // Number
    bool flag = false;   // Flag
    friend bool operator==(const TaskValue&, const TaskValue&) = default;
};

// "taskValues": the kind's parameters in the order the row wrote them (the
// time kind reads the first entry, whatever its key).
struct TaskValues {
    std::vector<std::pair<std::string, TaskValue>> entries;
    const TaskValue* Find(std::string_view key) const {
        for (const auto& [name, value] : entries)
            if (name == key) return &value;
        return nullptr;
    }
    friend bool operator==(const TaskValues&, const TaskValues&) = default;
};

// One row of the task table. JSON keys: "id", "taskValues", "taskType",
// "skipPrice", "icon", "goalCount", "colour".
struct TaskData : LongIdEntity {
    TaskValues taskValues;
    TaskType taskType = TaskType::Undefined;
    std::int32_t skipPrice = 0;
    std::string icon;
    std::int32_t goalCount = 0;
    TaskColour colour = TaskColour::Undefined;

    TaskType Type() const { return taskType; }
    std::int32_t SkipPrice() const { return skipPrice; }
    std::int32_t Count() const { return goalCount; }
    const TaskValues& Values() const { return taskValues; }
};
HF_RECORD_DERIVED(TaskData, LongIdEntity, taskValues, taskType, skipPrice, icon, goalCount, colour)
HF_TYPE(TaskData, "Survival.CoreLogic.Tasks.TaskData", HF_NO_BASES, .module = "Game")

// The progress of one task, saved inside its owner's record: "Id", "Status", "Count".
struct TaskState {
    TaskState() = default;
    explicit TaskState(std::int64_t id) : Id(id) {}
    std::int64_t Id = 0;
    TaskStatus Status = TaskStatus::Untouched;
    std::int32_t Count = 0;
    friend bool operator==(const TaskState&, const TaskState&) = default;
};
HF_RECORD(TaskState, Id, Status, Count)
HF_TYPE(TaskState, "Survival.CoreLogic.Tasks.TaskState", HF_NO_BASES, .module = "Game")

// The factory's table has no row of the task id.
class NoTaskException : public platform::Error {
public:
    explicit NoTaskException(std::int64_t taskId)
        : Error("NO TASK WITH ID " + std::to_string(taskId) + " FOUND"), taskId_(taskId) {}
    std::int64_t TaskId() const { return taskId_; }

private:
    std::int64_t taskId_;
};

// A row lacks a key its kind needs, or holds a value of the wrong kind there.
class NoKeyInTaskDataExeption : public platform::Error {
public:
    NoKeyInTaskDataExeption(std::string key, std::int64_t taskId)
        : Error("NO KEY " + key + " AT TASK " + std::to_string(taskId)), key_(std::move(key)), taskId_(taskId) {}
    const std::string& Key() const { return key_; }
    std::int64_t TaskId() const { return taskId_; }

private:
    std::string key_;
    std::int64_t taskId_;
};

// Reading a row's values for a kind's constructor. Text keys must hold text;
// number keys take a JSON number or a text that is one.
class TaskValueReader {
public:
    explicit TaskValueReader(const TaskData& row) : row_(row) {}
    std::string RequiredText(std::string_view key) const;
    std::string OptionalText(std::string_view key, std::string fallback = {}) const;
    std::int64_t RequiredNumber(std::string_view key) const;
    std::int64_t OptionalNumber(std::string_view key, std::int64_t fallback) const;
    // The first entry's text form, or none.
    std::optional<std::string> FirstText() const;

private:
    std::optional<std::int64_t> Number(std::string_view key) const;
    const TaskData& row_;
};

} // namespace game

namespace platform {
// "taskValues" keeps its members in written order and each value its JSON kind.
template <>
struct JsonCodec<game::TaskValues> {
    static void Write(nlohmann::ordered_json& out, const game::TaskValues& values);
    static void Read(const nlohmann::ordered_json& in, game::TaskValues& values, JsonReadContext& context);
};
} // namespace platform
