#include "platform/runtime/MainThreadDispatcher.h"

#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/Log.h"

namespace platform {

namespace {

struct DispatcherState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::multimap<MainThreadDispatcher::Clock::time_point, std::function<void()>> timed;  // due order
    std::thread::id mainThread = std::this_thread::get_id();
    MainThreadDispatcher::Clock::time_point (*now)() = nullptr;  // null: the steady clock
    MainThreadDispatcher::Clock::time_point Now() const { return now ? now() : MainThreadDispatcher::Clock::now(); }
};

DispatcherState& State() {
    static DispatcherState state;
    return state;
}

void RunLogged(std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::runtime_error("[Dispatcher] action threw a non-standard exception"));
    }
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.queue.push_back(std::move(action));
}

void MainThreadDispatcher::EnqueueAfter(Clock::duration delay, std::function<void()> action) {
    if (!action) return;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.timed.emplace(state.Now() + delay, std::move(action));
}

void MainThreadDispatcher::SetClock(Clock::time_point (*now)()) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.now = now;
}

bool MainThreadDispatcher::IsMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

void MainThreadDispatcher::SetMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

std::size_t MainThreadDispatcher::Pump() {
    auto& state = State();
    std::vector<std::function<void()>> batch;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(state.mutex);
        batch.swap(state.queue);
        const auto now = state.Now();
        auto end = state.timed.upper_bound(now);
        for (auto it = state.timed.begin(); it != end; ++it) due.push_back(std::move(it->second));
        state.timed.erase(state.timed.begin(), end);
    }
    for (auto& action : batch) RunLogged(action);
    for (auto& action : due) RunLogged(action);
    return batch.size() + due.size();
}

std::size_t MainThreadDispatcher::PendingCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.queue.size() + state.timed.size();
}

void MainThreadDispatcher::Clear() {
    std::vector<std::function<void()>> dropped;
    std::multimap<Clock::time_point, std::function<void()>> droppedTimed;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        dropped.swap(state.queue);
        droppedTimed.swap(state.timed);
    }
    // Destroyed outside the lock: a captured state may enqueue as it dies.
}

}  // namespace platform
