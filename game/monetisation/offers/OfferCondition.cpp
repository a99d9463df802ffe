/*
 * Turns a condition row into an object that can be evaluated, then tests the stored value against
 * the row's parameters on demand. Create does the checking once: it resolves the comparer and
 * parses numeric parameters, so evaluation can index them without further checks. IsActive picks
 * one of three paths, by date, by range or parameter by parameter, and the helpers below it rely
 * on its check that a value is present. Nothing is cached between calls, so a result reflects the
 * latest SetValue.
 */
#include "game/monetisation/offers/OfferCondition.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

std::optional<OfferCondition::Op> ParseOp(const std::string& text) {
    using Op = OfferCondition::Op;
    if (text == "==") return Op::Equal;
    if (text == "!=") return Op::NotEqual;
    if (text == ">") return Op::Greater;
    if (text == ">=") return Op::GreaterOrEqual;
    if (text == "<") return Op::Less;
    if (text == "<=") return Op::LessOrEqual;
    if (text == "[,]") return Op::Range;
    return std::nullopt;
}

// Range counts as numeric too, so its bounds are parsed at load like those of the ordering
// comparers.
bool IsNumeric(OfferCondition::Op op) { return op != OfferCondition::Op::Equal && op != OfferCondition::Op::NotEqual; }

template <class T>
bool Apply(OfferCondition::Op op, const T& actual, const T& expected) {
    using Op = OfferCondition::Op;
    switch (op) {
    case Op::Equal: return actual == expected;
    case Op::NotEqual: return actual != expected;
    case Op::Greater: return actual > expected;
    case Op::GreaterOrEqual: return actual >= expected;
    case Op::Less: return actual < expected;
    case Op::LessOrEqual: return actual <= expected;
    // IsActive handles ranges itself, since one needs all parameters together while this compares
    // a single pair.
    case Op::Range: return false;
    }
    return false;
}

} // namespace

std::unique_ptr<OfferCondition> OfferCondition::Create(const ConditionsConfig& row, std::string& error) {
    if (!row.Id) {
        error = "Id: none";
        return nullptr;
    }
    if (!row.Param) {
        error = "Param: none";
        return nullptr;
    }
    const bool date = row.Type == ConditionType::DateCondition;
    const std::optional<Op> op = ParseOp(row.Comparer);
    if (!op || (date && *op == Op::Range)) {
        error = "Comparer: Unknown comparer: " + row.Comparer + " for type " + (date ? "DateTime" : "Object");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<OfferCondition> condition(new OfferCondition());
    condition->comparer_ = row.Comparer;
    condition->params_ = platform::SplitOn(*row.Param, ',');
    condition->id_ = *row.Id;
    condition->type_ = row.Type;
    condition->triggering_ = row.IsTriggeringOffers;
    condition->op_ = *op;
    // Fills numbers_ in step with params_, so one index serves both; for dates, "==" and "!=" it
    // stays empty.
    if (!date && IsNumeric(*op)) {
        for (const std::string& param : condition->params_) {
            float number = 0.0f;
            if (!platform::TryParseFloat(param, number)) {
                error = "Param: '" + param + "' is not a number for the comparer " + row.Comparer;
                return nullptr;
            }
            condition->numbers_.push_back(number);
        }
    }
    return condition;
}

bool OfferCondition::IsActive() const {
    if (params_.empty()) platform::Log::Error("Missed Value for Condition: " + id_);
    if (!value_) return false;
    if (type_ == ConditionType::DateCondition) {
        bool any = false;
        for (std::size_t i = 0; i < params_.size(); ++i) any = CompareDate(i) || any;
        return any;
    }
    if (op_ == Op::Range) {
        const std::optional<float> actual = NumericValue();
        if (!actual) return false;
        // With "5,10", 7 passes both bounds, while 12 passes 7's lower bound but fails at 10. The
        // negated form makes NaN fail as well, because every ordered comparison with NaN is false.
        for (std::size_t i = 0; i < numbers_.size(); ++i)
            if (i == 0 ? !(*actual >= numbers_[i]) : !(*actual <= numbers_[i])) return false;
        return true;
    }
    // For "!=" with "3,5", the text "3" differs from "5", so the condition holds although it
    // equals the first parameter.
    bool any = false;
    for (std::size_t i = 0; i < params_.size(); ++i) any = CompareValue(i) || any;
    return any;
}

// Dereferences value_ unchecked; callers must have made sure that a value is stored.
std::optional<float> OfferCondition::NumericValue() const {
    const auto* value = std::get_if<ConditionValue>(&*value_);
    std::optional<float> number;
    if (value) {
        number = std::visit(
            [](const auto& v) -> std::optional<float> {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    float parsed = 0.0f;
                    if (platform::TryParseFloat(v, parsed)) return parsed;
                    return std::nullopt;
                } else if constexpr (std::is_same_v<V, bool>) {
                    return v ? 1.0f : 0.0f;
                } else {
                    // Single precision holds integers exactly up to 16777216; beyond that,
                    // neighbouring values may compare equal.
                    return static_cast<float>(v);
                }
            },
            *value);
    }
    // The flag is mutable because evaluation is const. SetValue does not reset it, so a later
    // unreadable value is not logged again.
    if (!number && !reportedValue_) {
        reportedValue_ = true;
        platform::Log::Error("[OffersDiag] Condition " + id_ + ": the value '" +
                             (value ? ConditionValueText(*value) : std::string("a date")) +
                             "' is not a number; it compares false");
    }
    return number;
}

bool OfferCondition::CompareValue(std::size_t index) const {
    if (!IsNumeric(op_)) {
        const auto* value = std::get_if<ConditionValue>(&*value_);
        const std::string text = value ? ConditionValueText(*value) : std::string();
        return Apply(op_, text, params_[index]);
    }
    const std::optional<float> actual = NumericValue();
    return actual && Apply(op_, *actual, numbers_[index]);
}

bool OfferCondition::CompareDate(std::size_t index) const {
    const auto* actual = std::get_if<platform::DateTime>(&*value_);
    if (!actual) return false;
    platform::DateTime expected;
    // Month-first is tried before the general parser, so "3/4/2024" means March 4.
    if (!platform::DateTime::TryParseExact(params_[index], "M/d/yyyy", expected) &&
        !platform::DateTime::TryParse(params_[index], expected))
        return false;
    // Compares ticks rather than calendar days, so "==" needs the very same tick.
    return Apply(op_, actual->Ticks(), expected.Ticks());
}

} // namespace game
