#pragma once
// The base of every task kind: one countable goal configured by a TaskData row,
// counting in a TaskState that its owner keeps (the quest record), and told of
// game events by the TaskFactory that built it.
//
// Ownership: the owner (a quest entity or the task store) holds the task in a
// unique_ptr; the state belongs to the owner's saved record and outlives the
// task. OnCompleted is raised once per change of the state to Completed.

#include <cstdint>
#include <functional>
#include <string>

#include "game/progression/quests/TaskData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ICountable {
public:
    virtual ~ICountable() = default;
    virtual std::int32_t CurrentCount() const = 0;
    virtual std::int32_t TargetCount() const = 0;
};

class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual std::string Target() const = 0;
};

// The owner of a task; OnTasksCompleted tells the factory that the owner is done
// with its tasks (the item-in-inventory task stops listening then).
class ITaskContainer {
public:
    virtual ~ITaskContainer() = default;
    platform::Event<> OnTasksCompleted;
};

class TaskBase : public platform::Object {
    HF_TYPE_BODY(TaskBase)
public:
    TaskBase(const TaskData& data, TaskState& state) : data_(data), state_(state) {}
    ~TaskBase() override;
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;

    const TaskData& Data() const { return data_; }
    const TaskState& State() const { return state_; }
    std::int64_t Id() const { return state_.Id; }
    bool IsCompleted() const { return state_.Status == TaskStatus::Completed; }

    // Checks made when the task starts (some kinds complete here).
    virtual void Init() {}
    // Nothing when already Completed; otherwise Completed and OnCompleted.
    virtual void Complete();
    virtual void OnProgressChanged() { ProgressChanged.Invoke(); }
    // Drops every listener of OnCompleted and ProgressChanged.
    virtual void Dispose();

    platform::Event<> OnCompleted;
    platform::Event<> ProgressChanged;

    // What stops the task hearing its events (set by the factory); run once, at
    // the latest when the task is destroyed.
    void SetDetach(std::function<void()> detach) { detach_ = std::move(detach); }
    void Detach() {
        if (auto detach = std::move(detach_)) {
            detach_ = nullptr;
            detach();
        }
    }
    bool IsListening() const { return static_cast<bool>(detach_); }

protected:
    TaskState& MutableState() { return state_; }
    std::int32_t GoalCount() const { return data_.Count(); }

private:
    const TaskData& data_;
    TaskState& state_;
    std::function<void()> detach_;
};
HF_TYPE(TaskBase, "Survival.CoreLogic.Tasks.TaskBase", HF_BASES(platform::Object), .module = "Game")

} // namespace game
