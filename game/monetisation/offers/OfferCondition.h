#pragma once
// One condition of the offer tables: the latest value that a condition event of
// its type carried, compared with the row's expected values. One object serves
// every offer and group that names its id; the offers controller stores the
// values, nothing polls the game.
//
// Comparers: "==" and "!=" compare the value's text form with a parameter;
// ">", ">=", "<", "<=" compare as single-precision numbers; "[,]" is a closed
// range (the first parameter the lower bound, every later one an upper bound).
// A DateCondition compares a date value with dates written month/day/year (or
// any invariant date text) and takes no range. Except for the range, several
// parameters mean any of them, "!=" included. Parameters of the numeric
// comparers are read invariant when the row loads; a row with an unknown
// comparer or a parameter that is not a number does not load (Create answers
// why). A value that does not convert to a number compares false, logged once.
// Values are not saved: after a start every condition is false until its event
// arrives again.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/events/ConditionType.h"
#include "game/monetisation/offers/OfferRows.h"
#include "platform/runtime/DateTime.h"

namespace game {

class OfferCondition {
public:
    enum class Op { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual, Range };
    // A condition event's value, or a date (which no event carries; tables may compare it).
    using Stored = std::variant<ConditionValue, platform::DateTime>;

    // The condition of a row with an Id; null with `error` set (the field and why) otherwise.
    static std::unique_ptr<OfferCondition> Create(const ConditionsConfig& row, std::string& error);

    const std::string& Comparer() const { return comparer_; }
    const std::vector<std::string>& Params() const { return params_; }
    const std::optional<Stored>& Value() const { return value_; }
    const std::string& Id() const { return id_; }
    ConditionType Type() const { return type_; }
    bool IsTriggeringOffers() const { return triggering_; }

    void SetValue(ConditionValue value) { value_ = Stored(std::move(value)); }
    void SetValue(platform::DateTime date) { value_ = Stored(date); }
    // Evaluates now; false until a value arrived.
    bool IsActive() const;

private:
    OfferCondition() = default;
    bool CompareValue(std::size_t index) const;
    bool CompareDate(std::size_t index) const;
    std::optional<float> NumericValue() const;

    std::string comparer_;
    std::vector<std::string> params_;
    std::vector<float> numbers_;  // the parameters of a numeric comparer
    std::optional<Stored> value_;
    std::string id_;
    ConditionType type_ = ConditionType::Level;
    bool triggering_ = false;
    Op op_ = Op::Equal;
    mutable bool reportedValue_ = false;
};

} // namespace game
