#include "services/core/ResultTasks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/runtime/MainThreadDispatcher.h"

namespace services {

platform::Task<void> TaskExtensions::Delay(float milliseconds) {
    // Compared so that a NaN fails too; a float that big never fits an int, so
    // the wait is counted in 64-bit milliseconds from here on.
    if (!(milliseconds >= 1.0f)) return platform::CompletedTask();
    const double whole = std::trunc(std::min(static_cast<double>(milliseconds), kLongestDelayMilliseconds));
    platform::TaskCompletionSource<void> source;
    platform::MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(static_cast<std::int64_t>(whole)),
                                                 [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

} // namespace services
