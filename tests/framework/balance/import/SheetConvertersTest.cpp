// The cell rules of the spreadsheet import on one row of every member kind:
// error and empty cells, collections, time spans, dates, enums, bad numbers,
// and conversions that no machine locale changes.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "framework/balance/import/SheetConverters.h"
#include "platform/runtime/Log.h"
#include "tests/framework/balance/import/SheetTestRow.h"

namespace frameworktest {
namespace {

using framework::SheetValue;

// Holds one row, the default set of converters and a log that captures what they report. The log
// is declared before its capture, so it outlives the redirection that refers to it.
struct SheetCells : ::testing::Test {
    // Converts one cell into a fresh row's member through the import's converters.
    void Set(const std::string& member, const SheetValue& cell) {
        const framework::SheetMember* target = framework::FindSheetMember<SheetTestRow>(member);
        // A fatal assertion leaves only this helper, so after a misspelt member name the calling
        // test carries on with the row unchanged.
        ASSERT_NE(target, nullptr) << member;
        // A cell that the converters decline is skipped without a sign, so a test must look at the
        // row to see whether a value arrived.
        if (converter.CanConvert(cell, *target)) converter.SetValue(framework::MakeSheetTarget(row), *target, cell);
    }
    std::vector<std::string> Lines(platform::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.level == level) lines.push_back(entry.message);
        return lines;
    }

    framework::CompositeSheetConverter converter{framework::DefaultSheetConverters()};
    SheetTestRow row;
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture{log, true};
};

// One cell, the member it goes into and a check on the whole row afterwards. Without a warning
// text, the case demands that no warning is logged at all.
struct CellCase {
    const char* name;
    const char* member;
    SheetValue cell;
    std::function<void(const SheetTestRow&)> check;
    const char* warning = nullptr;  // a warning line that must start so
};

TEST_F(SheetCells, CellsThatConvert) {
    // An error or empty cell leaves a plain member at its default, here 7 for Count, but empties
    // an optional one. The text 1.02:03:04 is 1 day, 2 hours, 3 minutes and 4 seconds, while the
    // plain number 90 counts seconds and gives 1 minute 30. A date given as a number counts ticks
    // of 100 nanoseconds from the start of year 1: 730119 days of 864000000000 ticks lead to 1
    // January 2000. Halves round to the even neighbour, so 2.5 becomes 2 both as ticks and as an
    // integer.
    const std::vector<CellCase> cases = {
        {"ErrorCellInAnIntegerKeepsTheDefault", "Count", std::string(" #n/a "),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Count, 7); },
         "Sheets error cell '#n/a' in SheetTestRow.Count \xE2\x80\x94 leaving default. Fix the formula or the lookup "
         "source in the spreadsheet."},
        {"ErrorCellInAnOptionalIntegerEmptiesIt", "Limit", std::string("#N/A"),
         [](const SheetTestRow& r) { EXPECT_FALSE(r.Limit.has_value()); }, "Sheets error cell '#N/A' in SheetTestRow.Limit"},
        {"EveryErrorResultIsOne", "Count", std::string("#div/0!"), [](const SheetTestRow& r) { EXPECT_EQ(r.Count, 7); },
         "Sheets error cell '#div/0!'"},
        {"AHashThatIsNoErrorResultIsText", "Name", std::string("#1 pick"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Name, "#1 pick"); }},
        {"EmptyCellKeepsTheMember", "Count", std::string(""), [](const SheetTestRow& r) { EXPECT_EQ(r.Count, 7); }},
        {"BlankCellKeepsTheMember", "Count", std::string("  "), [](const SheetTestRow& r) { EXPECT_EQ(r.Count, 7); }},
        {"EmptyCellEmptiesAnOptional", "Limit", std::string(""),
         [](const SheetTestRow& r) { EXPECT_FALSE(r.Limit.has_value()); }},
        {"AnOptionalTakesItsValue", "Limit", std::string("12"), [](const SheetTestRow& r) { EXPECT_EQ(r.Limit, 12); }},
        {"ThreeElements", "Ids", std::string("[1;2;3]"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Ids, (std::vector<std::int32_t>{1, 2, 3})); }},
        {"EmptyArray", "Ids", std::string("[]"), [](const SheetTestRow& r) { EXPECT_TRUE(r.Ids.empty()); }},
        {"TwoEntries", "Weights", std::string("{a:1;b:2}"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Weights, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}})); }},
        {"EntriesAreTrimmed", "Weights", std::string("{ a : 1 ; b:2 }"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Weights, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}})); }},
        {"EmptyDictionary", "Weights", std::string("{}"), [](const SheetTestRow& r) { EXPECT_TRUE(r.Weights.empty()); }},
        {"TimeSpanText", "Cooldown", std::string("1.02:03:04"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Cooldown, platform::TimeSpan(1, 2, 3, 4)); }},
        {"TimeSpanSeconds", "Cooldown", SheetValue(std::int64_t{90}),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Cooldown, platform::TimeSpan(0, 1, 30)); }},
        {"DateFromTicks", "Start", SheetValue(std::int64_t{630'822'816'000'000'000}),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Start, platform::DateTime(2000, 1, 1)); }},
        {"DateFromFractionalTicksRoundsHalfToEven", "Start", SheetValue(2.5),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Start.Ticks(), 2); }},
        {"EnumByNameInAnotherCase", "Rarity", std::string("ePIC"),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Rarity, SheetRarity::Epic); }},
        {"EmptyEnumIsItsZero", "Rarity", std::string(""),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Rarity, SheetRarity::Common); }},
        {"BooleanInAnyCase", "Enabled", std::string("TRUE"), [](const SheetTestRow& r) { EXPECT_TRUE(r.Enabled); }},
        {"NumberCellIntoAnIntegerRoundsHalfToEven", "Count", SheetValue(2.5),
         [](const SheetTestRow& r) { EXPECT_EQ(r.Count, 2); }},
        {"NumberCellIntoText", "Name", SheetValue(4.25), [](const SheetTestRow& r) { EXPECT_EQ(r.Name, "4.25"); }},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh row and an empty log, so no result carries over to the
        // next.
        row = SheetTestRow{};
        row.Rarity = SheetRarity::Rare;  // so that the zero shows
        log.Clear();
        Set(c.member, c.cell);
        c.check(row);
        const std::vector<std::string> warnings = Lines(platform::LogLevel::Warning);
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // test for a prefix.
            EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        // Even the cells that hold a spreadsheet error are reported as warnings, never as errors.
        EXPECT_TRUE(Lines(platform::LogLevel::Error).empty());
    }
}

// Every case here must throw. Some must also log an error line; where that line is null, the log
// must stay free of errors, so the exception alone carries the reason.
struct FailCase {
    const char* name;
    const char* member;
    std::string cell;
    const char* failure;      // what() must contain it
    const char* errorLine;    // a logged error that must start so, or null
};

TEST_F(SheetCells, CellsThatFailSayWhy) {
    // A bad integer or enum name is both logged and thrown, while faults in collections and time
    // spans are only thrown. A number must fit as a whole: 12abc is refused, not read as 12, and
    // 3000000000 lies above 2147483647, the largest Int32. Empty brackets make an empty list, but
    // a gap between two separators is an error. A repeated key is refused too; neither value wins.
    const std::vector<FailCase> cases = {
        {"BadNumber", "Count", "12abc", "Cannot convert '12abc' to Int32", "Cant Convert 12abc To Field | Int32 SheetTestRow.Count "},
        {"NumberTooLarge", "Count", "3000000000", "does not fit Int32", "Cant Convert 3000000000 To Field | Int32"},
        {"RepeatedKey", "Weights", "{a:1;a:2}", "already contains key:a", nullptr},
        {"EntryWithoutColon", "Weights", "{a:1;b}", "The dictionary entry 'b' of SheetTestRow.Weights has no ':'", nullptr},
        {"BadArrayElement", "Ids", "[1;x;3]", "Cannot convert 'x' to Int32", nullptr},
        {"EmptyArrayElement", "Ids", "[1;;3]", "An empty element cannot be converted to Int32", nullptr},
        {"BadTimeSpan", "Cooldown", "soon", "TimeSpan :Parse Error: soon", nullptr},
        {"UnknownEnum", "Rarity", "Legendary", "'Legendary' was not found", "Parse Info: targetType Enum | value Legendary"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        row = SheetTestRow{};
        log.Clear();
        try {
            Set(c.member, SheetValue(c.cell));
            // Reached only if the conversion did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
        }
        const std::vector<std::string> errors = Lines(platform::LogLevel::Error);
        if (c.errorLine) {
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors[0].rfind(c.errorLine, 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        // 7 is the default of Count, so neither 12 from 12abc nor a wrapped value from 3000000000
        // was stored.
        EXPECT_EQ(row.Count, 7) << "a failed cell stores nothing";
    }
}

// A numeric facet that writes and reads "," as the decimal point, as many
// machine locales do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the number 3 as a character code: digits are grouped in threes. Under this
    // facet a stream would write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(SheetCells, NumbersMeanTheSameUnderAnyMachineLocale) {
    // The new locale takes ownership of the facet, so it needs no delete. The former global locale
    // is kept in order to be restored below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because the text that setlocale returns may be overwritten by the next
    // call.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Where the machine has one, a real comma-decimal locale for the C functions too.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    // These three run while the foreign settings are active. They cover a single number, numbers
    // inside a list, and a number turned into text.
    Set("Price", std::string("2.5"));
    Set("Scales", std::string("[1.5;0.25]"));
    Set("Name", SheetValue(1234.5));
    // Both settings affect the whole process, so they are put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(row.Price, 2.5f);
    EXPECT_EQ(row.Scales, (std::vector<float>{1.5f, 0.25f}));
    // Neither the comma nor the grouping of the facet may appear in the text.
    EXPECT_EQ(row.Name, "1234.5");
    row = SheetTestRow{};
    // Runs on a fresh row with the former locales back in place. The comma is refused outright;
    // the text is not cut short to 2.
    EXPECT_THROW(Set("Price", std::string("2,5")), platform::FormatError) << "no locale's comma is a decimal point";
}

} // namespace
} // namespace frameworktest
