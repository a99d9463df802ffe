/*
 * Hands out boolean tasks whose outcome is fixed, delayed or left to a developer, according to
 * DelayType. A hand-answered task is kept in two places: Tasks holds the named record, and a map
 * shared by the whole process holds its completion source under a random id. Completing the source
 * removes the map entry. Since the map outlives a DummyTaskResult, AfterLoad can use the stored
 * ids to join records read back with sources still waiting.
 */
#include "services/core/DummyTaskResult.h"

#include <limits>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/runtime/Random.h"
#include "services/core/DummyDelays.h"

namespace services {

namespace {
std::map<std::int32_t, std::shared_ptr<platform::TaskCompletionSource<bool>>>& Sources() {
    static std::map<std::int32_t, std::shared_ptr<platform::TaskCompletionSource<bool>>> sources;
    return sources;
}
platform::SystemRandom& Ids() {
    // The shift keeps the seed within 0 to 2147483647, so the cast cannot turn it negative:
    // 0xFFFFFFFF becomes 0x7FFFFFFF.
    static platform::SystemRandom random(static_cast<std::int32_t>(platform::Random::Source().NextUInt32() >> 1));
    return random;
}
} // namespace

void PendingDummyTask::Complete() {
    if (source_) source_->TrySetResult(true);
}
void PendingDummyTask::Decline() {
    if (source_) source_->TrySetResult(false);
}
void PendingDummyTask::Fault() {
    if (source_) source_->TrySetException(std::make_exception_ptr(platform::Error("DummyTaskResult")));
}

PendingDummyTask& DummyTaskResult::MakePending(std::string name) {
    auto source = std::make_shared<platform::TaskCompletionSource<bool>>();
    std::int32_t id = 0;
    do {
        id = Ids().Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    } while (Sources().count(id) > 0);
    Sources()[id] = source;
    // An answered task is waited for no more: its entry goes with the answer.
    source->GetTask().SharedState()->OnCompleted([id, state = source->GetTask().SharedState().get()] {
        // The callback holds the state as a bare address, used for comparison alone; an owning
        // pointer would let the state keep itself alive. The comparison spares an entry that
        // another task has since placed under the same id.
        auto entry = Sources().find(id);
        if (entry != Sources().end() && entry->second->GetTask().SharedState().get() == state) Sources().erase(entry);
    });
    // Only tasks still waiting stay listed for the developer's controls.
    std::erase_if(Tasks, [](const PendingDummyTask& pending) { return !pending.HasSource() || pending.Task().IsCompleted(); });
    PendingDummyTask task;
    task.Id = id;
    task.Name = name.empty() ? std::to_string(id) : std::move(name);
    if (auto* engine = platform::Engine::CurrentOrNull()) task.StartTime = static_cast<float>(engine->GetTime().Time());
    task.SetSource(std::move(source));
    Tasks.push_back(std::move(task));
    // The reference points into the vector, so it holds until Tasks next changes; GetTask takes
    // the task from it at once.
    return Tasks.back();
}

platform::Task<bool> DummyTaskResult::GetTask(std::string name) {
    switch (DelayType) {
    case DummyDelayType::None: return platform::Task<bool>::FromResult(true);
    case DummyDelayType::Network:
    case DummyDelayType::UserInput: {
        auto wait = DelayType == DummyDelayType::Network ? DummyDelays::NetworkDelay().Delay()
                                                         : DummyDelays::UserInputDelay().Delay();
        // The delay is passed as a parameter because the coroutine frame keeps parameters, whereas
        // captures would die with the temporary lambda.
        return [](platform::Task<void> delay) -> platform::Task<bool> {
            co_await delay;
            co_return true;
        }(std::move(wait));
    }
    case DummyDelayType::EditorButton: return MakePending(std::move(name)).Task();
    }
    return platform::Task<bool>::FromException(std::make_exception_ptr(platform::ArgumentError("delayType")));
}

std::size_t DummyTaskResult::WaitingCount() { return Sources().size(); }

void DummyTaskResult::AfterLoad() {
    for (auto& task : Tasks) {
        auto it = Sources().find(task.Id);
        if (it != Sources().end()) task.SetSource(it->second);
    }
    std::erase_if(Tasks, [](const PendingDummyTask& task) { return !task.HasSource(); });
}

} // namespace services
