#pragma once
// Results as already completed tasks, and results given data afterwards.

#include <exception>
#include <optional>
#include <utility>

#include "platform/runtime/Task.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/Result.h"

namespace services {

struct ResultTasks {
    template <class R>
    static platform::Task<R> ToTask(R result) {
        return platform::Task<R>::FromResult(std::move(result));
    }
    static platform::Task<Result> SuccessTask() { return ToTask(Result(Result::Success)); }

    template <class T>
    static ValueResult<T> WithData(const Result& result, T data) {
        return ValueResult<T>(result.IsSuccess, std::move(data), result.Error);
    }
    template <class T1, class T2>
    static PairResult<T1, T2> WithData(const Result& result, T1 data, T2 data1) {
        return PairResult<T1, T2>(result.IsSuccess, std::move(data), std::move(data1), result.Error);
    }
    template <class T1, class T2>
    static PairResult<T1, T2> WithData(const ValueResult<T1>& result, T2 data1) {
        return PairResult<T1, T2>(result.IsSuccess, result.Data, std::move(data1), result.Error);
    }
};

template <class T1, class T2>
struct TaskPair {
    T1 result1;
    T2 result2;
};

struct TaskExtensions {
    // Whole milliseconds of real time (the fraction is dropped). Below one
    // millisecond, negative or not a number: complete at once. Longer than a
    // century (infinity included): a century, which is as good as never.
    static platform::Task<void> Delay(float milliseconds);
    static constexpr double kLongestDelayMilliseconds = 100.0 * 365.25 * 24 * 3600 * 1000;
    // Both values once both tasks completed; a fault of either faults the join.
    template <class T1, class T2>
    static platform::Task<TaskPair<T1, T2>> WhenAll(platform::Task<T1> task1, platform::Task<T2> task2) {
        std::exception_ptr first;
        std::optional<T1> a;
        std::optional<T2> b;
        try {
            a.emplace(co_await task1);
        } catch (...) {
            first = std::current_exception();
        }
        try {
            b.emplace(co_await task2);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        if (first) std::rethrow_exception(first);
        co_return TaskPair<T1, T2>{std::move(*a), std::move(*b)};
    }
};

} // namespace services
