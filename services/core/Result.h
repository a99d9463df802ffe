#pragma once
// The outcome of a service operation: a success flag and an error text, with
// variants that carry one or two data values. Services report expected failures
// through these values instead of throwing.
//
//   ValueResult<int> r = Result::Success.With(5);        // success, Data 5
//   Result f = Result::Failed.WithError("no network");   // failure with a text
//   if (r.IsFailed(value)) ...                           // value is written either way
//
// A default-constructed value is a failure with an empty error text. The text
// form of every kind is "Success" or "Error: " followed by the error text.

#include <concepts>
#include <string>
#include <utility>

namespace services {

struct ResultSuccess;
struct ResultFailure;

namespace detail {
// A null text counts as the empty text.
inline std::string TextOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }
} // namespace detail

struct Result {
    std::string Error;
    bool IsSuccess = false;

    Result() = default;
    Result(bool isSuccess, std::string error) : Error(std::move(error)), IsSuccess(isSuccess) {}
    Result(bool isSuccess, const char* error) : Error(detail::TextOrEmpty(error)), IsSuccess(isSuccess) {}

    bool IsFailed() const { return !IsSuccess; }
    std::string ToString() const { return IsSuccess ? std::string("Success") : "Error: " + Error; }

    // The two shared, stateless makers.
    static const ResultSuccess Success;
    static const ResultFailure Failed;
};

template <class T>
struct ValueResult {
    std::string Error;
    bool IsSuccess = false;
    T Data{};

    ValueResult() = default;
    ValueResult(bool isSuccess, T data, std::string error)
        : Error(std::move(error)), IsSuccess(isSuccess), Data(std::move(data)) {}
    ValueResult(bool isSuccess, T data, const char* error)
        : Error(detail::TextOrEmpty(error)), IsSuccess(isSuccess), Data(std::move(data)) {}
    // From a plain result: same outcome and text, the default datum.
    ValueResult(const Result& result) : Error(result.Error), IsSuccess(result.IsSuccess) {}
    ValueResult(const ResultSuccess&) : IsSuccess(true) {}

    operator Result() const { return Result(IsSuccess, Error); }

    static ValueResult Succeed(T data) { return ValueResult(true, std::move(data), std::string()); }
    static ValueResult Fail(std::string error) { return ValueResult(false, T{}, std::move(error)); }

    // Writes the datum whatever the outcome; true when the value failed.
    bool IsFailed(T& data) const {
        data = Data;
        return !IsSuccess;
    }
    bool IsFailed() const { return !IsSuccess; }
    std::string ToString() const { return IsSuccess ? std::string("Success") : "Error: " + Error; }
};

template <class T1, class T2>
struct PairResult {
    std::string Error;
    bool IsSuccess = false;
    T1 Data{};
    T2 Data1{};

    PairResult() = default;
    PairResult(bool isSuccess, T1 data, T2 data1, std::string error)
        : Error(std::move(error)), IsSuccess(isSuccess), Data(std::move(data)), Data1(std::move(data1)) {}
    PairResult(bool isSuccess, T1 data, T2 data1, const char* error)
        : Error(detail::TextOrEmpty(error)), IsSuccess(isSuccess), Data(std::move(data)), Data1(std::move(data1)) {}
    PairResult(const Result& result) : Error(result.Error), IsSuccess(result.IsSuccess) {}
    PairResult(const ResultSuccess&) : IsSuccess(true) {}

    operator Result() const { return Result(IsSuccess, Error); }
    // The outcome with one of the two data. The implicit forms exist only when the
    // two data types differ, since otherwise the choice would be ambiguous.
    ValueResult<T1> First() const { return ValueResult<T1>(IsSuccess, Data, Error); }
    ValueResult<T2> Second() const { return ValueResult<T2>(IsSuccess, Data1, Error); }
    template <class U>
        requires(!std::same_as<T1, T2> && (std::same_as<U, T1> || std::same_as<U, T2>))
    operator ValueResult<U>() const {
        if constexpr (std::same_as<U, T1>)
            return First();
        else
            return Second();
    }

    // Both write the data whatever the outcome.
    bool IsFailed(T1& data, T2& data1) const {
        data = Data;
        data1 = Data1;
        return !IsSuccess;
    }
    bool TryGet(T1& data, T2& data1) const {
        data = Data;
        data1 = Data1;
        return IsSuccess;
    }
    bool IsFailed() const { return !IsSuccess; }
    std::string ToString() const { return IsSuccess ? std::string("Success") : "Error: " + Error; }
};

// Reached as Result::Success.
struct ResultSuccess {
    template <class T>
    ValueResult<T> With(T data) const {
        return ValueResult<T>(true, std::move(data), std::string());
    }
    template <class T1, class T2>
    PairResult<T1, T2> With(T1 data, T2 data1) const {
        return PairResult<T1, T2>(true, std::move(data), std::move(data1), std::string());
    }
    operator Result() const { return Result(true, std::string()); }
};

// Reached as Result::Failed.
struct ResultFailure {
    Result WithError(std::string error) const { return Result(false, std::move(error)); }
    Result WithError(const char* error) const { return Result(false, error); }
    template <class T>
    ValueResult<T> With(std::string error, T data) const {
        return ValueResult<T>(false, std::move(data), std::move(error));
    }
    template <class T1, class T2>
    PairResult<T1, T2> With(std::string error, T1 data, T2 data1) const {
        return PairResult<T1, T2>(false, std::move(data), std::move(data1), std::move(error));
    }
    template <class T>
    ValueResult<T> WithData(T data) const {
        return ValueResult<T>(false, std::move(data), std::string());
    }
    template <class T1, class T2>
    PairResult<T1, T2> WithData(T1 data, T2 data1) const {
        return PairResult<T1, T2>(false, std::move(data), std::move(data1), std::string());
    }
    // Always a failure carrying the other value's text, even when it succeeded.
    template <class T>
    Result From(const ValueResult<T>& other) const {
        return Result(false, other.Error);
    }
    template <class T1, class T2>
    Result From(const PairResult<T1, T2>& other) const {
        return Result(false, other.Error);
    }
    operator Result() const { return Result(false, std::string()); }
};

inline const ResultSuccess Result::Success{};
inline const ResultFailure Result::Failed{};

} // namespace services
