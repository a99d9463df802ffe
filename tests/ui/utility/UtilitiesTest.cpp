// The small utilities: price rounding (table and a seeded property), the
// discount with a zero divisor, the index allocator, MaxOrDefault, clearing a
// UI object's children, id-list parsing and the dictionary helpers.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Random.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/utility/DictionaryExtensions.h"
#include "ui/utility/EnumerableExtensions.h"
#include "ui/utility/HierarchyExtensions.h"
#include "ui/utility/IdListParser.h"
#include "ui/utility/IndexAllocator.h"
#include "ui/utility/PriceRounding.h"

namespace utilitytest {
namespace {

using game::utility::PriceRounding;
using game::utility::RoundException;
using platform::Decimal;

// Digits past the limit are dropped toward zero, not rounded to the nearest: 2.985 gives 2.98 and
// -3.14159 gives -3.14. Both entry points run on the same rows, so RoundPrice and TryRoundPrice
// have to agree on each value.
TEST(PriceRounding, KeepsThreeLeadingDigitsAndAtMostTwoDecimals) {
    struct Case {
        const char* value;
        const char* rounded;
    };
    // Two limits act together. 12.345 becomes 12.3 because a third digit is the last one kept,
    // while 0.129 becomes 0.12 because decimals end at two even with digits to spare. A value
    // below a cent, such as 0.005, falls to 0 without an error.
    const Case cases[] = {
        {"999", "999"},       {"1000", "1000"},    {"1001", "1000"},  {"12345", "12300"}, {"1999.9", "1990"},
        {"123.456", "123"},   {"7.456", "7.45"},   {"0.129", "0.12"}, {"0.999", "0.99"},  {"0.005", "0"},
        {"-3.14159", "-3.14"}, {"3.98", "3.98"},   {"12.345", "12.3"}, {"1234.5", "1230"}, {"0.015", "0.01"},
        {"99.99", "99.9"},    {"2.985", "2.98"},   {"-1.5", "-1.5"},
    };
    for (const Case& c : cases) {
        const Decimal rounded = PriceRounding::RoundPrice(Decimal::Parse(c.value));
        EXPECT_EQ(rounded, Decimal::Parse(c.rounded)) << c.value << " gave " << rounded.ToString();
        // No row rounds to 5, so the comparison below also shows that TryRoundPrice wrote its
        // result.
        Decimal tried = 5;
        EXPECT_TRUE(PriceRounding::TryRoundPrice(Decimal::Parse(c.value), tried)) << c.value;
        EXPECT_EQ(tried, rounded) << c.value;
    }
}

// Zero as input differs from a price that is cut down to zero: 0.005 rounds to 0, but 0 itself
// throws from RoundPrice and makes TryRoundPrice return false.
TEST(PriceRounding, ZeroCannotBeRounded) {
    try {
        PriceRounding::RoundPrice(Decimal(0));
        // Reached only when nothing was thrown, since the catch block below would otherwise pass
        // without checking anything.
        ADD_FAILURE() << "0 rounded";
    } catch (const RoundException& error) {
        EXPECT_EQ(std::string(error.what()), "Cant round 0");
        EXPECT_EQ(error.RoundValue, Decimal(0));
    }
    // Starts at 9 to show that a refused value resets the output to 0 and does not leave the
    // caller's old number in place.
    Decimal result = 9;
    EXPECT_FALSE(PriceRounding::TryRoundPrice(Decimal(0), result));
    EXPECT_EQ(result, Decimal(0));
}

TEST(PriceRounding, ADiscountDividesFirstAndAZeroDivisorRaisesRoundException) {
    // 9.99 / 0.7 is 14.271..., which is then cut to 14.2. Rounding before the division would leave
    // the long quotient as the price.
    EXPECT_EQ(PriceRounding::DiscountPrice(Decimal::Parse("9.99"), Decimal::Parse("0.7")), Decimal::Parse("14.2"));
    EXPECT_EQ(PriceRounding::DiscountPrice(Decimal::Parse("4.99"), Decimal(1)), Decimal::Parse("4.99"));
    try {
        PriceRounding::DiscountPrice(Decimal::Parse("4.99"), Decimal(0));
        ADD_FAILURE() << "a zero divisor discounted";
    } catch (const RoundException& error) {
        // The exception carries the price that was passed in, not the divisor, although the
        // divisor is what made the call fail.
        EXPECT_EQ(error.RoundValue, Decimal::Parse("4.99"));
        EXPECT_EQ(std::string(error.what()), "Cant round 4.99");
    }
}

// Digits of the value without the decimal point, leading and trailing zeros.
std::size_t SignificantDigits(const Decimal& value) {
    // Only digit characters are collected, so a sign or decimal point never counts. For 0.01 the
    // string is "001" and the result 1; for 12300 the trailing zeros are left out and the result
    // is 3.
    std::string digits;
    for (char c : value.ToString())
        if (c >= '0' && c <= '9') digits += c;
    const auto first = digits.find_first_not_of('0');
    // A value of zero has no significant digit. Without this return both searches would yield npos
    // and the subtraction below would report 1.
    if (first == std::string::npos) return 0;
    const auto last = digits.find_last_not_of('0');
    return last - first + 1;
}

TEST(PriceRounding, RandomPricesRoundDownToAtMostThreeDigitsWithinOneStep) {
    // The fixed seed repeats the same prices on each run, and the trace in the loop names the
    // price that broke a rule.
    platform::SystemRandom random(20270101);
    for (int i = 0; i < 2000; ++i) {
        // The coefficient is always above zero, because RoundPrice throws on zero and would end
        // the test.
        const std::int64_t coefficient = 1 + random.Next(1, 1000000000);
        const int scale = random.Next(0, 7);
        const Decimal value = Decimal::FromParts(coefficient, scale);
        SCOPED_TRACE(value.ToString());
        const Decimal rounded = PriceRounding::RoundPrice(value);
        EXPECT_LE(rounded, value);
        // Zero is a legal result here, as prices under a cent are cut to it.
        EXPECT_GE(rounded, Decimal(0));
        EXPECT_LE(SignificantDigits(rounded), 3u);
        // Multiplying by 100 moves two decimals in front of the point, so a third one would
        // survive as a fraction and differ from the truncated value.
        EXPECT_EQ(Decimal::Truncate(rounded * 100), rounded * 100) << "more than two decimals";
        // Three leading digits: the cut is below a hundredth of the value, or below a cent.
        const Decimal cut = value - rounded;
        // Either bound may be the one that holds. 12345 loses 45, less than its hundredth of
        // 123.45; 0.129 loses 0.009, more than its hundredth but less than a cent.
        EXPECT_TRUE(cut < value / 100 || cut < Decimal::Parse("0.01")) << rounded.ToString();
        Decimal tried;
        ASSERT_TRUE(PriceRounding::TryRoundPrice(value, tried));
        EXPECT_EQ(tried, rounded);
    }
}

// A released index is preferred over a new one, and reusing it does not disturb the count: after 0
// comes back, the next new index is 2.
TEST(IndexAllocator, HandsBackTheLastReleasedIndexFirst) {
    game::utility::IndexAllocator allocator;
    EXPECT_EQ(allocator.Acquire(), 0);
    EXPECT_EQ(allocator.Acquire(), 1);
    allocator.Release(0);
    EXPECT_EQ(allocator.Acquire(), 0);
    EXPECT_EQ(allocator.Acquire(), 2);
}

TEST(IndexAllocator, WithoutDoubleReleasesNoLiveIndexIsHandedOutTwice) {
    game::utility::IndexAllocator allocator;
    platform::SystemRandom random(71);
    std::set<int> live;
    for (int i = 0; i < 5000; ++i) {
        // An empty set forces an acquire because there is nothing to release. Otherwise two draws
        // in three acquire, so the live set tends to grow while releases keep mixing in.
        if (live.empty() || random.Next(0, 3) > 0) {
            const int index = allocator.Acquire();
            EXPECT_TRUE(live.insert(index).second) << "index " << index << " handed out while live";
        } else {
            auto it = live.begin();
            // A set has no random access, so the iterator walks to the chosen element. This relies
            // on Next leaving out its upper bound; reaching the size itself would land on end().
            std::advance(it, random.Next(0, static_cast<std::int32_t>(live.size())));
            // The index is released before the erase, which invalidates the iterator it is read
            // from.
            allocator.Release(*it);
            live.erase(it);
        }
    }
}

TEST(EnumerableExtensions, MaxOrDefaultLeavesTheDefaultOutOfTheComparison) {
    using game::utility::EnumerableExtensions;
    EXPECT_EQ(EnumerableExtensions::MaxOrDefault(std::vector<int>{}, 7), 7);
    // The default 0 is larger than both elements, yet -5 wins: it is used only when there is
    // nothing to compare.
    EXPECT_EQ(EnumerableExtensions::MaxOrDefault(std::vector<int>{-5, -9}, 0), -5);
    struct Row {
        int level;
    };
    const std::vector<Row> rows = {{3}, {11}, {4}};
    // The selector overload returns the largest selected value, not the row that holds it, and
    // ignores the larger default of 100 as well.
    EXPECT_EQ(EnumerableExtensions::MaxOrDefault(rows, [](const Row& row) { return row.level; }, 100), 11);
}

class Hierarchy : public platform::testing::TestWorld {};

TEST_F(Hierarchy, ClearDestroysTheActiveChildrenAtOnceAndKeepsAnInactiveOne) {
    using platform::GameObject;
    GameObject& list = GameObject::Create("List");
    GameObject& shown = GameObject::Create("Shown");
    shown.GetTransform().SetParent(&list.GetTransform(), false);
    // Placed one level below a child that Clear destroys, to check that the whole subtree goes
    // with it.
    GameObject::Create("Grandchild").GetTransform().SetParent(&shown.GetTransform(), false);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.GetTransform().SetParent(&list.GetTransform(), false);
    hidden.SetActive(false);
    GameObject& kept = GameObject::Create("UnderHidden");
    kept.GetTransform().SetParent(&hidden.GetTransform(), false);

    // Clear returns the object it was given. No frame is stepped before the checks that follow, so
    // the children must be gone by the time the call returns.
    EXPECT_EQ(&game::utility::HierarchyExtensions::Clear(list), &list);
    ASSERT_EQ(list.GetTransform().ChildCount(), 1);
    EXPECT_EQ(list.GetTransform().GetChild(0)->GetGameObject().Name(), "Hidden");
    // The inactive child is skipped as a whole, so what hangs below it stays too.
    EXPECT_EQ(hidden.GetTransform().ChildCount(), 1);
    EXPECT_EQ(GameObject::Find("Grandchild"), nullptr);
    EXPECT_EQ(&game::utility::HierarchyExtensions::Clear(kept), &kept) << "no children: unchanged";
}

TEST(IdListParser, ParsesTheNumbersInTextOrderAndSkipsTheRest) {
    using game::utility::IdListParser;
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // Each piece is judged alone, and a bad one never stops the rest. 2147483648 is one above the
    // 32-bit maximum and is dropped, not clamped or wrapped, while -2147483648 still fits. One
    // leading plus is accepted, "+-4" is not.
    const Case cases[] = {
        {"3, 7,,x,-2", {3, 7, -2}}, {"  ", {}},         {"5", {5}},          {"2147483648", {}},
        {"3,x, 4", {3, 4}},         {"", {}},           {"1,,2,", {1, 2}},   {"-5, 2147483648, 12a", {-5}},
        {" 10 ,\t11", {10, 11}},    {"+4,+-4", {4}},    {"-2147483648", {INT32_MIN}},
    };
    for (const Case& c : cases) EXPECT_EQ(IdListParser::ParseInts(c.text).ToList(), c.ids) << "'" << c.text << "'";

    struct LongCase {
        const char* text;
        char separator;
        std::vector<std::int64_t> ids;
    };
    // With the wrong separator "10;20" stays one piece that is not a number, so the list is empty.
    // 9223372036854775807 is the largest 64-bit value; the next one up is skipped.
    const LongCase longCases[] = {
        {"10;20", ';', {10, 20}},
        {"10;20", ',', {}},
        {"2147483648", ',', {2147483648LL}},
        {" ;9223372036854775807; 9223372036854775808", ';', {9223372036854775807LL}},
    };
    for (const LongCase& c : longCases)
        EXPECT_EQ(IdListParser::ParseLongs(c.text, c.separator).ToList(), c.ids) << "'" << c.text << "'";

    // Lazy: each walk parses the text again, and the list keeps its own copy of it.
    std::string text = "1,2";
    const auto ids = IdListParser::ParseInts(text);
    text = "9";
    std::vector<std::int32_t> twice;
    // A sequence that could be walked only once would give 1, 2 here and nothing on the second
    // round.
    for (int round = 0; round < 2; ++round)
        for (std::int32_t id : ids) twice.push_back(id);
    EXPECT_EQ(twice, (std::vector<std::int32_t>{1, 2, 1, 2}));
}

TEST(DictionaryExtensions, GetOrCreateMakesOneValueAndClearOrCreateReusesTheList) {
    using game::utility::DictionaryExtensions;
    std::map<int, std::vector<int>> lists;
    // The returned reference points into the map, so the pushed value is stored there without a
    // further assignment.
    DictionaryExtensions::GetOrCreate(lists, 3).push_back(8);
    std::vector<int>& again = DictionaryExtensions::GetOrCreate(lists, 3);
    EXPECT_EQ(again, std::vector<int>{8});
    EXPECT_EQ(&again, &lists.at(3));
    EXPECT_EQ(lists.size(), 1u);

    // The element type is spelled out because it cannot be deduced from nullptr.
    auto fresh = DictionaryExtensions::ClearOrCreate<int>(nullptr);
    ASSERT_TRUE(fresh);
    fresh->push_back(1);
    // The address is noted before the pointer is moved away, so that the reused list can be
    // recognised as the same object and not a new empty one.
    const std::vector<int>* same = fresh.get();
    auto reused = DictionaryExtensions::ClearOrCreate(std::move(fresh));
    EXPECT_EQ(reused.get(), same);
    EXPECT_TRUE(reused->empty());
}

}  // namespace
}  // namespace utilitytest
