/*
 * Pins down how plain, one-value and two-value results are made, converted into each other and
 * written as text. A table covers the plain form, whose text depends on the outcome first and on
 * the error only after a failure. The second test then follows data and error text through the
 * conversions, where a failure keeps its data.
 */
#include <gtest/gtest.h>

#include "services/core/Result.h"

namespace services {
namespace {

TEST(Result, TextFormAndDefaults) {
    struct Case {
        const char* what;
        Result result;
        bool success;
        std::string text;
    };
    // A null error reads as an empty one, and a success prints "Success" even when it carries a
    // text. Converting ValueResult(false, 3, "bad") to a plain result drops the 3 but keeps the
    // failure and "bad".
    const Case cases[] = {
        {"default", Result(), false, "Error: "},
        {"null error", Result::Failed.WithError(static_cast<const char*>(nullptr)), false, "Error: "},
        {"failure", Result::Failed.WithError("no network"), false, "Error: no network"},
        {"maker success", Result(Result::Success), true, "Success"},
        {"maker failure", Result(Result::Failed), false, "Error: "},
        {"success with a text", Result(true, "ignored"), true, "Success"},
        {"value to plain", Result(ValueResult<int>(false, 3, "bad")), false, "Error: bad"},
        {"from a success", Result::Failed.From(Result::Success.With(5)), false, "Error: "},
        {"from a pair", Result::Failed.From(PairResult<int, bool>(true, 1, true, "kept")), false, "Error: kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.IsSuccess, c.success) << c.what;
        EXPECT_EQ(c.result.IsFailed(), !c.success) << c.what;
        EXPECT_EQ(c.result.ToString(), c.text) << c.what;
    }
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((PairResult<int, bool>().ToString()), "Error: ");
}

TEST(Result, ValuesKeepTheirDataWhateverTheOutcome) {
    ValueResult<int> five = Result::Success.With(5);
    EXPECT_TRUE(five.IsSuccess);
    EXPECT_EQ(five.Data, 5);
    EXPECT_EQ(five.Error, "");
    EXPECT_EQ(five.ToString(), "Success");

    int out = 0;
    ValueResult<int> failed = Result::Failed.With(std::string("late"), 7);
    // The out parameter is filled on failure too, so 0 becomes 7.
    EXPECT_TRUE(failed.IsFailed(out));
    EXPECT_EQ(out, 7);
    EXPECT_EQ(ValueResult<int>::Fail("x").Data, 0);
    EXPECT_EQ(ValueResult<int>(Result::Failed.WithError("e")).Error, "e");
    EXPECT_TRUE(ValueResult<int>(Result::Success).IsSuccess);

    PairResult<int, bool> pair = Result::Failed.With(std::string("half"), 3, true);
    // The target type picks the half: bool takes the second value and, below, int takes the first;
    // the error goes along with either.
    ValueResult<bool> second = pair;
    EXPECT_FALSE(second.IsSuccess);
    EXPECT_EQ(second.Error, "half");
    EXPECT_TRUE(second.Data);
    ValueResult<int> first = pair;
    EXPECT_EQ(first.Data, 3);
    int a = 0;
    bool b = false;
    // False reports the failure only; both variables are still written.
    EXPECT_FALSE(pair.TryGet(a, b));
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(b);

    // With two ints the type cannot tell the halves apart, so they are asked for by position.
    PairResult<int, int> same = Result::Success.With(1, 2);
    EXPECT_EQ(same.First().Data, 1);
    EXPECT_EQ(same.Second().Data, 2);
    PairResult<int, bool> fromPlain = Result::Failed.WithError("p");
    EXPECT_EQ(fromPlain.Error, "p");
    EXPECT_EQ(fromPlain.Data, 0);
    EXPECT_TRUE((PairResult<int, bool>(Result::Success).IsSuccess));
    EXPECT_FALSE(Result::Failed.WithData(9).IsSuccess);
    EXPECT_EQ(Result::Failed.WithData(9, 'c').Data1, 'c');
}

} // namespace
} // namespace services
