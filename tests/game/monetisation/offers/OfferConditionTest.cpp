// The offer conditions: each comparer against the values the condition events
// carry, several parameters as any of them, the closed range, dates written
// month/day/year, a condition that never received a value, an empty Param; and
// the rows that cannot work, which do not load.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/monetisation/offers/OfferCondition.h"
#include "platform/runtime/Log.h"

namespace offerstest {
namespace {

using game::ConditionType;
using game::ConditionValue;
using Value = std::variant<ConditionValue, platform::DateTime>;

// Builds a condition from a row with the fixed first field "c" and reports the load error in the
// failure text. The check does not stop the test, so a row that fails to load comes back as null,
// and a caller that uses the result must expect that.
std::unique_ptr<game::OfferCondition> Make(std::string param, std::string comparer,
                                           ConditionType type = ConditionType::Level) {
    std::string error;
    auto condition = game::OfferCondition::Create(game::ConditionsConfig{"c", param, comparer, type, true}, error);
    EXPECT_NE(condition, nullptr) << error;
    return condition;
}

TEST(OfferCondition, ComparersAgainstEventValues) {
    // Midnight at the start of 25 December. Taking one second off gives 24 December 23:59:59, the
    // last whole second before the day, so the date rows test both sides of the boundary.
    const platform::DateTime christmas(2023, 12, 25, 0, 0, 0, platform::DateTimeKind::Unspecified);
    struct Case {
        const char* param;
        const char* comparer;
        ConditionType type;
        // None means that SetValue is not called at all, which differs from a value that compares
        // false.
        std::optional<Value> value;
        bool holds;
    };
    // Each row here must load, even the one whose Param is "not a date": a bad date is no load
    // error, it makes the comparison false. With "3,5" and "!=", the value 3 fails against 3 but
    // passes against 5, and one pass is enough. With "[,]" the same comma separates the two bounds
    // instead, both of which belong to the range.
    const Case cases[] = {
        {"10", ">=", ConditionType::Level, ConditionValue(std::int32_t{10}), true},
        {"10", ">=", ConditionType::Food, ConditionValue(10.5f), true},
        {"10", ">=", ConditionType::Level, ConditionValue(std::int32_t{9}), false},
        {"10", ">", ConditionType::Level, ConditionValue(std::int32_t{10}), false},
        {"10", "<", ConditionType::SessionTime, ConditionValue(std::int64_t{9}), true},
        {"10", "<=", ConditionType::Level, ConditionValue(std::int32_t{11}), false},
        {"True", "==", ConditionType::InventoryFull, ConditionValue(true), true},
        {"True", "==", ConditionType::InventoryFull, ConditionValue(false), false},
        {"HomeLocation", "==", ConditionType::Location, ConditionValue(std::string("HomeLocation")), true},
        {"HomeLocation", "!=", ConditionType::Location, ConditionValue(std::string("OldMill")), true},
        // Several parameters mean any of them.
        {"3,5", "==", ConditionType::OfferBought, ConditionValue(std::int32_t{5}), true},
        {"3,5", "==", ConditionType::OfferBought, ConditionValue(std::int32_t{4}), false},
        // "!=" too: a list of two always holds.
        {"3,5", "!=", ConditionType::OfferBought, ConditionValue(std::int32_t{3}), true},
        // The closed range.
        {"5,10", "[,]", ConditionType::Level, ConditionValue(std::int32_t{4}), false},
        {"5,10", "[,]", ConditionType::Level, ConditionValue(std::int32_t{5}), true},
        {"5,10", "[,]", ConditionType::Level, ConditionValue(std::int32_t{7}), true},
        {"5,10", "[,]", ConditionType::Level, ConditionValue(std::int32_t{10}), true},
        {"5,10", "[,]", ConditionType::Level, ConditionValue(std::int32_t{11}), false},
        // A numeric text value converts; the parameter reads invariant.
        {"2.5", ">", ConditionType::ResurrectionWithoutDrone, ConditionValue(std::string("3")), true},
        // Never received: false whatever the comparer.
        {"10", ">=", ConditionType::Level, std::nullopt, false},
        {"10", "!=", ConditionType::Level, std::nullopt, false},
        // Dates: from that day, 00:00, on.
        {"12/25/2023", ">=", ConditionType::DateCondition, christmas, true},
        {"12/25/2023", ">=", ConditionType::DateCondition, christmas - platform::TimeSpan::FromSeconds(1), false},
        {"12/25/2023", "<", ConditionType::DateCondition, christmas - platform::TimeSpan::FromSeconds(1), true},
        {"2023-12-25", "==", ConditionType::DateCondition, christmas, true},
        {"not a date", "==", ConditionType::DateCondition, christmas, false},
        {"12/25/2023", ">=", ConditionType::DateCondition, ConditionValue(std::int32_t{1}), false},
        // An empty Param is one empty parameter: "==" holds only for an empty text.
        {"", "==", ConditionType::IsBagEquipped, ConditionValue(std::string()), true},
        {"", "==", ConditionType::IsBagEquipped, ConditionValue(std::string("bag_small")), false},
        {"", "!=", ConditionType::IsBagEquipped, ConditionValue(std::string("bag_small")), true},
    };
    for (const Case& c : cases) {
        // The trace names the comparer and the parameter but not the value, so the five "[,]" rows
        // all read alike in a failure.
        SCOPED_TRACE(std::string(c.comparer) + " '" + c.param + "'");
        auto condition = Make(c.param, c.comparer, c.type);
        // This ends the whole test, not just the row, so the rows after one that does not load go
        // unchecked.
        ASSERT_NE(condition, nullptr);
        if (c.value) {
            // The alternative held by the variant picks the SetValue overload. A date condition
            // given a plain number must still take it and then compare false, as the row with the
            // value 1 checks.
            if (const auto* date = std::get_if<platform::DateTime>(&*c.value))
                condition->SetValue(*date);
            else
                condition->SetValue(std::get<ConditionValue>(*c.value));
        }
        EXPECT_EQ(condition->IsActive(), c.holds);
    }
}

TEST(OfferCondition, AValueThatIsNoNumberComparesFalseAndIsReportedOnce) {
    platform::MemoryLogSink log;
    // The capture starts before the condition is made, so an error logged while loading would
    // count too. Being declared after the log, it is also destroyed before it.
    platform::ScopedLogSink capture(log, true);
    auto condition = Make("3", ">=", ConditionType::ResurrectionWithoutDrone);
    condition->SetValue(ConditionValue(std::string("three")));
    EXPECT_FALSE(condition->IsActive());
    // The second call repeats the failed comparison, so that the count below can show that the
    // same value is not reported again.
    EXPECT_FALSE(condition->IsActive());
    // Stops the test unless there is exactly one error, which also guards the index on the next
    // line.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].message.find("'three' is not a number"), std::string::npos);
    // A failed conversion does not stick to the condition: the next value is read afresh, and 4 >=
    // 3 holds.
    condition->SetValue(ConditionValue(std::string("4")));
    EXPECT_TRUE(condition->IsActive());
}

TEST(OfferCondition, RowsThatCannotWorkDoNotLoad) {
    struct Case {
        game::ConditionsConfig row;
        const char* error;
    };
    // The comma separates parameters and never groups thousands: "1,000" loads as the two numbers
    // "1" and "000", while "1 000" and "1;5" stay one text that is no number. Comparers are
    // matched exactly, so the leading space in " ==" is enough to reject it. "[,]" is refused for
    // dates, and a Param that is absent is an error even for "==". The text before the colon names
    // the field at fault.
    const Case cases[] = {
        {{"c", "1", "=>", ConditionType::Level, true}, "Comparer: Unknown comparer: => for type Object"},
        {{"c", "1", " ==", ConditionType::Level, true}, "Comparer: Unknown comparer:  == for type Object"},
        {{"d", "1/1/2024,2/1/2024", "[,]", ConditionType::DateCondition, true},
         "Comparer: Unknown comparer: [,] for type DateTime"},
        {{"c", "1,5", ">=", ConditionType::Level, true}, ""},
        {{"c", "1;5", ">=", ConditionType::Level, true}, "Param: '1;5' is not a number for the comparer >="},
        {{"c", "1,000", ">", ConditionType::Level, true}, ""},
        {{"c", "1 000", ">", ConditionType::Level, true}, "Param: '1 000' is not a number for the comparer >"},
        {{"c", "", "[,]", ConditionType::Level, true}, "Param: '' is not a number for the comparer [,]"},
        {{"c", std::nullopt, "==", ConditionType::Level, true}, "Param: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new string for each row, so that an error left by the row before cannot satisfy the
        // comparison below.
        std::string error;
        auto condition = game::OfferCondition::Create(c.row, error);
        // A row with no expected error must give a condition, and a row with one must give null;
        // the two sides are compared so that one line covers both kinds.
        EXPECT_EQ(condition == nullptr, std::string(c.error).size() > 0);
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace offerstest
