#pragma once
// A configurable fake outcome for a service operation in development builds:
// complete at once, after a fake delay, or when a developer completes, declines
// or faults it by hand. Nothing in the running game asks for one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"

namespace services {

enum class DummyDelayType : std::int32_t { None = 0, Network = 1, UserInput = 2, EditorButton = 100 };

// One fake operation waiting for a developer's answer.
class PendingDummyTask {
public:
    std::string Name;
    std::int32_t Id = 0;
    float StartTime = 0;  // engine seconds when it was made

    void Complete();
    void Decline();
    // Fails it with the message "DummyTaskResult".
    void Fault();
    void SetSource(std::shared_ptr<platform::TaskCompletionSource<bool>> source) { source_ = std::move(source); }
    bool HasSource() const { return source_ != nullptr; }
    // Invalid (Valid() false) without a source.
    platform::Task<bool> Task() const { return source_ ? source_->GetTask() : platform::Task<bool>(); }

private:
    std::shared_ptr<platform::TaskCompletionSource<bool>> source_;
};

class DummyTaskResult {
public:
    explicit DummyTaskResult(DummyDelayType delayType = DummyDelayType::None) : DelayType(delayType) {}

    DummyDelayType DelayType;
    // The tasks waiting for an answer; answered ones leave when the next is made.
    std::vector<PendingDummyTask> Tasks;

    // True after the chosen wait; for EditorButton, the developer's answer. An
    // unknown type faults with ArgumentError("delayType").
    platform::Task<bool> GetTask(std::string name);
    // The given result after the same wait (EditorButton: once answered at all).
    template <class R>
    platform::Task<R> GetTask(std::string name, R result) {
        co_await GetTask(std::move(name));
        co_return result;
    }

    // After the stored list is read back: reattach the sources still waiting in
    // this process and drop the tasks that have none. A task's process-wide
    // entry goes when it is answered, so the entries never outgrow the tasks
    // still waiting.
    void AfterLoad();

    // Tasks of this process still waiting for a developer's answer.
    static std::size_t WaitingCount();

private:
    PendingDummyTask& MakePending(std::string name);
};

} // namespace services
