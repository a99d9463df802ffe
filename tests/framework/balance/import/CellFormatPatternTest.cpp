// Cells with an inner format: only the numbered placeholders are special.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/balance/import/CellFormatPattern.h"
#include "platform/runtime/Errors.h"

namespace frameworktest {
namespace {

using framework::CellFormatPattern;

TEST(CellFormatPattern, MatchesOnlyThePlaceholdersAsPatterns) {
    struct Case {
        const char* format;
        const char* text;
        bool ignoreCase;
        bool matches;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases = {
        {"{0}x{1}", "3x4", false, true, {"3", "4"}},
        {"{0}x{1}", "3-4", false, false, {}},
        {"{0}X{1}", "3x4", true, true, {"3", "4"}},
        {"{0}X{1}", "3x4", false, false, {}},
        // Pattern characters in the format are literal.
        {"({0})+[{1}].*", "(3)+[4].*", false, true, {"3", "4"}},
        {"({0})+[{1}].*", "33+4", false, false, {}},
        {"{0}|{1}$", "a|b$", false, true, {"a", "b"}},
        {"{0}|{1}$", "a", false, false, {}},
        // The first placeholder takes as much as it can; the format may sit inside the cell.
        {"{0}x{1}", "2x3x4", false, true, {"2x3", "4"}},
        {"lvl {0}", "hero lvl 12", false, true, {"12"}},
        // After a gap in the numbers the rest stays literal.
        {"{0}-{2}", "a-{2}", false, true, {"a"}},
        {"{0}-{2}", "a-b", false, false, {}},
        {"no placeholders", "no placeholders", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.text);
        std::vector<std::string> values = {"stale"};
        EXPECT_EQ(CellFormatPattern::TryParse(c.text, c.format, values, c.ignoreCase), c.matches);
        EXPECT_EQ(values, c.values);
    }
}

TEST(CellFormatPattern, ParseFailsWhenTheCellDoesNotFit) {
    EXPECT_EQ(CellFormatPattern::Parse("10x20", "{0}x{1}"), (std::vector<std::string>{"10", "20"}));
    try {
        CellFormatPattern::Parse("10-20", "{0}x{1}");
        ADD_FAILURE() << "no failure";
    } catch (const platform::FormatError& error) {
        EXPECT_STREQ(error.what(), "Format not compatible with value.");
    }
}

} // namespace
} // namespace frameworktest
