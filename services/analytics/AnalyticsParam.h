#pragma once
// The values that travel with analytics calls: named parameters (game code
// builds them itself), the kinds of currency change, and the check that
// decides a user property's stored value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/Errors.h"

namespace services {

// A parameter's value: none, a text, a number or a flag.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// The text form the back ends send: numbers in the invariant form (a point as
// the decimal separator, floats as their shortest text), flags "True"/"False",
// none as "".
std::string AnalyticsValueText(const AnalyticsValue& value);
inline bool IsNone(const AnalyticsValue& value) { return std::holds_alternative<std::monostate>(value); }

// A typed read of a value of another type.
class InvalidCastError : public platform::Error {
public:
    using Error::Error;
};

class IAnalyticsParam {
public:
    virtual ~IAnalyticsParam() = default;
    virtual const std::string& Name() const = 0;
    virtual const AnalyticsValue& Value() const = 0;
};

class AnalyticsParam : public IAnalyticsParam {
public:
    // The value starts as the empty text.
    explicit AnalyticsParam(std::string name) : name_(std::move(name)), value_(std::string()) {}
    AnalyticsParam(std::string name, AnalyticsValue value) : name_(std::move(name)), value_(std::move(value)) {}
    AnalyticsParam(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}

    const std::string& Name() const override { return name_; }
    const AnalyticsValue& Value() const override { return value_; }
    void SetValue(AnalyticsValue value) { value_ = std::move(value); }

private:
    std::string name_;
    AnalyticsValue value_;
};

// Typed access to the same value: a setter stores a value of its type, a
// getter of another type than the stored one throws InvalidCastError.
class TypedAnalyticsParam : public AnalyticsParam {
public:
    explicit TypedAnalyticsParam(std::string name) : AnalyticsParam(std::move(name)) {}

    std::string Text() const { return AnalyticsValueText(Value()); }
    std::int32_t GetInt() const { return Get<std::int32_t>("int"); }
    void SetInt(std::int32_t value) { SetValue(value); }
    float GetFloat() const { return Get<float>("float"); }
    void SetFloat(float value) { SetValue(value); }
    bool GetBool() const { return Get<bool>("bool"); }
    void SetBool(bool value) { SetValue(value); }

private:
    template <class T>
    T Get(const char* wanted) const {
        if (const T* stored = std::get_if<T>(&Value())) return *stored;
        throw InvalidCastError("Specified cast is not valid: " + Name() + " does not hold a " + wanted);
    }
};

enum class CurrencyChangeType : std::int32_t { None = -1, Earned = 0, Bought = 1, Spent = 2 };
std::string_view CurrencyChangeTypeName(CurrencyChangeType changeType);

// Decides the value to store for a user property from the stored one and the new one.
template <class T>
using PropertyUpdateCheck = std::function<T(T previous, T next)>;

// LevelUp's balances (currency name to balance) and the second VirtualPurchase's
// prices (currency name to price), each in the caller's order.
using CurrencyBalances = std::vector<std::pair<std::string, std::int64_t>>;
using CurrencyPrices = std::vector<std::pair<std::string, std::int32_t>>;

}  // namespace services
