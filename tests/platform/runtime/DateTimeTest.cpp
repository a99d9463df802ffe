/*
 * Pins DateTime and TimeSpan to fixed values: calendar fields, arithmetic, the 64-bit binary form,
 * Unix milliseconds, and writing and parsing text. Most tests loop over a table of cases and print
 * the row's text or name on failure. Where a result depends on the local offset or the current
 * time, a ScopedDeviceClock sets them for the enclosing scope and puts the system clock back at
 * its end. DateTime equality ignores the kind, so tests that care about it compare Kind
 * separately.
 */
#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"

namespace {

using namespace platform;

// A tick is 100 ns, counted from 0001-01-01. This is 738886 whole days plus 11045 seconds, and
// 11045 = 3 * 3600 + 4 * 60 + 5.
constexpr std::int64_t kTicks20240102 = 638397614450000000;  // 2024-01-02 03:04:05

TEST(DateTimeTest, CalendarFields) {
    const DateTime d(2024, 1, 2, 3, 4, 5, 678);
    // The milliseconds add 678 * 10000 = 6780000 ticks to the whole second.
    EXPECT_EQ(d.Ticks(), kTicks20240102 + 678 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 2);
    EXPECT_EQ(d.Hour(), 3);
    EXPECT_EQ(d.Minute(), 4);
    EXPECT_EQ(d.Second(), 5);
    EXPECT_EQ(d.Millisecond(), 678);
    EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(d.DayOfYear(), 2);
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime().Ticks(), 0);  // the default is MinValue
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);

    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Hour(), 23);
    // 2000 is a leap year, so its last day is number 366.
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        int month;
        int days;
    };
    // Covers the century rule: 1900 divides by 100 but not by 400 and has a 28-day February, while
    // 2000 divides by 400 and has 29.
    const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2023, 4, 30}, {2023, 12, 31}};
    for (const auto& c : cases) EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentError);
    // Hours run from 0 to 23; 24 is not taken as midnight of the next day.
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentError);
    // MaxTicks itself is valid, as the binary table below uses it; one more tick is refused.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentError);
    EXPECT_THROW(DateTime(-1), ArgumentError);
}

TEST(DateTimeTest, Arithmetic) {
    const DateTime jan31(2024, 1, 31, 12, 0, 0);
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));  // clamped to the month's end
    // Clamping works backwards and across a year boundary too: November has no 31st, so the result
    // is the 30th.
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 12, 0, 0));
    EXPECT_EQ(jan31.AddYears(1), DateTime(2025, 1, 31, 12, 0, 0));
    // 1.5 days is 36 hours, which takes noon on January 31 to midnight at the start of February 2.
    EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 2, 0, 0, 0));
    // -0.0004 s is -0.4 ms, which rounds to zero, so the value does not move.
    EXPECT_EQ(jan31.AddSeconds(-0.0004), jan31);  // rounded to whole milliseconds
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(jan31 + TimeSpan(1, 0, 0), DateTime(2024, 1, 31, 13, 0, 0));
    EXPECT_EQ(jan31.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(jan31.TimeOfDay(), TimeSpan(12, 0, 0));
    // Leaving the range at either end throws and does not wrap the tick count.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentError);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), ArgumentError);
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4, DateTimeKind::Utc), DateTime(5));
}

TEST(DateTimeTest, BinaryFormsTable) {
    // The rows of local kind are computed for this offset and would differ under another one.
    ScopedDeviceClock clock(TimeSpan(2, 0, 0));
    struct Case {
        const char* name;
        DateTime value;
        std::int64_t binary;
    };
    // The two top bits carry the kind and the low 62 bits the ticks. UTC adds 2^62:
    // 638397614450000000 + 4611686018427387904 = 5250083632877387904. Local sets the sign bit and
    // stores UTC ticks, here two hours (72000000000 ticks) less. Local tick 0 would become
    // -72000000000, so 2^62 is added to keep it within the 62 bits, and reading has to undo that.
    const Case cases[] = {
        {"unspecified", DateTime(kTicks20240102, DateTimeKind::Unspecified), kTicks20240102},
        {"utc", DateTime(kTicks20240102, DateTimeKind::Utc), 5250083632877387904},
        {"local at +02:00 stores UTC ticks and prints negative", DateTime(kTicks20240102, DateTimeKind::Local),
         -8584974494404775808},
        {"local before the first UTC tick wraps by 2^62", DateTime(0, DateTimeKind::Local), -4611686090427387904},
        {"utc 2000-01-01", DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc), 5242508834427387904},
        {"max utc", DateTime(DateTime::MaxTicks, DateTimeKind::Utc), 7767064994427387903},
        {"min unspecified", DateTime(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.ToBinary(), c.binary);
        const DateTime back = DateTime::FromBinary(c.binary);
        // Ticks and kind are compared one by one, since comparing the values alone would let a
        // lost kind pass.
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
}

TEST(DateTimeTest, LocalBinaryKeepsTheInstantAcrossZones) {
    std::int64_t stored = 0;
    {
        // Both parts of a negative offset are negative: -5 hours and -30 minutes make -05:30. The
        // stored ticks are therefore 5.5 hours later than the local ones.
        ScopedDeviceClock clock(TimeSpan(-5, -30, 0));
        stored = DateTime(kTicks20240102, DateTimeKind::Local).ToBinary();
        EXPECT_EQ(stored, -8584974224404775808);
    }
    // The first scoped clock ended with its block, so this one stands in for a device in another
    // zone reading the same stored number.
    ScopedDeviceClock clock(TimeSpan(1, 0, 0));
    const DateTime read = DateTime::FromBinary(stored);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2024, 1, 2, 9, 34, 5));  // 03:04 at -05:30 is 09:34 at +01:00
}

TEST(DateTimeTest, BadBinaryIsRefused) {
    ScopedDeviceClock clock(TimeSpan(0, 0, 0));
    EXPECT_THROW(DateTime::FromBinary(0x3FFFFFFFFFFFFFFFll), ArgumentError);  // ticks past MaxValue
    try {
        // UTC kind with ticks of 2^62 - 16. For a local value, ticks that near 2^62 can mean a
        // wrapped negative time; for UTC they are simply out of range.
        DateTime::FromBinary(0x4000000000000000ll | 0x3FFFFFFFFFFFFFF0ll);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
                     "DateTime.MaxValue.Ticks.");
    }
}

TEST(DateTimeTest, UnixMilliseconds) {
    ScopedDeviceClock clock(TimeSpan(2, 0, 0));
    struct Case {
        const char* name;
        DateTime value;
        std::int64_t ms;
    };
    // Local and unspecified values are shifted by the offset first: 02:00 at +02:00 is 00:00 UTC,
    // hence 0. Times before 1970 give negative results.
    const Case cases[] = {
        {"epoch utc", DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0},
        {"utc with millis", DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc), 1500},
        {"local", DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local), 0},
        {"unspecified is local", DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Unspecified), 0},
        {"before the epoch", DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), -1000},
        {"2024", DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc), 1704164645000},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUnixMilliseconds(c.value), c.ms) << c.name;

    const DateTime from = FromUnixMilliseconds(1704164645000);
    EXPECT_EQ(from, DateTime(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(from.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(UnixMsToTicks(0), DateTime::UnixEpochTicks);
    EXPECT_EQ(UnixMsToTicks(1704164645000), kTicks20240102);
    // This is the first millisecond of year 10000, just past the largest DateTime.
    EXPECT_THROW(FromUnixMilliseconds(253402300800000), ArgumentError);
}

TEST(DateTimeTest, ConversionsUseTheDeviceOffset) {
    // With a second argument the clock stands still at that UTC time and moves only through
    // Advance, so the exact comparisons below hold.
    ScopedDeviceClock clock(TimeSpan(3, 0, 0), DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 13, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    DeviceClock::Advance(TimeSpan(0, 30, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 10, 30, 0));
    // An unspecified value is read according to the direction of the conversion, so the same 12:00
    // loses three hours going to UTC and gains three going to local.
    const DateTime unspecified(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 6, 1, 9, 0, 0));  // taken as local
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 6, 1, 15, 0, 0));     // taken as UTC
}

TEST(DateTimeTest, ScopedClockRestoresTheSystemClock) {
    // Read before the override, because the machine's own offset is not known to the test.
    const TimeSpan system = DeviceClock::LocalOffset();
    {
        ScopedDeviceClock clock(TimeSpan(9, 0, 0), DateTime(2000, 1, 1));
        EXPECT_EQ(DeviceClock::LocalOffset(), TimeSpan(9, 0, 0));
    }
    EXPECT_EQ(DeviceClock::LocalOffset(), system);
    // The scoped clock stood at 2000, so a later year shows that real time is back.
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
    // Only a clock set to a fixed time can be advanced; on the system clock the call throws.
    EXPECT_THROW(DeviceClock::Advance(TimeSpan(1, 0, 0)), InvalidOperationError);
}

TEST(DateTimeTest, FormatsTable) {
    ScopedDeviceClock clock(TimeSpan(-5, -30, 0));
    // 0.1234567 s in ticks: seven different digits, so a dropped or rounded place shows in the
    // text.
    const std::int64_t fraction = 1234567;
    const DateTime unspecified(kTicks20240102 + fraction, DateTimeKind::Unspecified);
    const DateTime utc(kTicks20240102 + fraction, DateTimeKind::Utc);
    const DateTime local(kTicks20240102 + fraction, DateTimeKind::Local);
    // Has a PM hour for the 12-hour forms and no fraction for the "F" forms.
    const DateTime afternoon(2024, 1, 2, 15, 4, 5);
    struct Case {
        DateTime value;
        const char* format;
        const char* text;
    };
    // For "o" the suffix tells the kind: none for unspecified, Z for UTC, the offset for local.
    // "R" converts a local value to UTC, so 03:04 at -05:30 prints as 08:34, while "G" prints the
    // fields as they are, month first. In custom formats, quotes or a backslash make text literal.
    const Case cases[] = {
        {unspecified, "o", "2024-01-02T03:04:05.1234567"},
        {utc, "o", "2024-01-02T03:04:05.1234567Z"},
        {local, "o", "2024-01-02T03:04:05.1234567-05:30"},
        {utc, "G", "01/02/2024 03:04:05"},
        {afternoon, "G", "01/02/2024 15:04:05"},
        {utc, "s", "2024-01-02T03:04:05"},
        {utc, "u", "2024-01-02 03:04:05Z"},
        {utc, "d", "01/02/2024"},
        {utc, "D", "Tuesday, 02 January 2024"},
        {utc, "R", "Tue, 02 Jan 2024 03:04:05 GMT"},
        {local, "R", "Tue, 02 Jan 2024 08:34:05 GMT"},  // shown in UTC
        {afternoon, "yyyy-MM-dd hh:mm tt", "2024-01-02 03:04 PM"},
        {afternoon, "d/M/yy H:m:s", "2/1/24 15:4:5"},
        {utc, "HH:mm:ss.fff", "03:04:05.123"},
        {afternoon, "HH:mm:ss.FFF", "15:04:05"},  // an empty fraction drops its point
        {utc, "HH:mm:ss.FFFFFFF", "03:04:05.1234567"},
        {utc, "'Day' dd 'of' MMMM", "Day 02 of January"},
        {utc, "yyyyMMdd\\THHmm", "20240102T0304"},
        {local, "zzz", "-05:30"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(afternoon.ToString(), "01/02/2024 15:04:05");
    // A single unknown letter and a quote left open both throw instead of being copied to the
    // output.
    EXPECT_THROW(utc.ToString("Q"), FormatError);
    EXPECT_THROW(utc.ToString("'open"), FormatError);
}

TEST(DateTimeTest, RoundTripParseTable) {
    ScopedDeviceClock clock(TimeSpan(2, 0, 0));
    struct Case {
        const char* text;
        bool keepUtc;
        bool ok;
        DateTime expected;
        DateTimeKind kind;
    };
    // A time with Z becomes local unless keepUtc is set: 03:04 UTC reads as 05:04 at +02:00. A
    // numeric offset gives local either way: 03:04 at +05:00 is 22:04 UTC the day before, which is
    // 00:04 local. A fraction may have up to seven digits, so eight are refused, as are a space in
    // place of the T and text after the Z.
    const Case cases[] = {
        {"2024-01-02T03:04:05.1234567", false, true, DateTime(kTicks20240102 + 1234567), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05", false, true, DateTime(kTicks20240102), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05.5Z", false, true, DateTime(2024, 1, 2, 5, 4, 5, 500), DateTimeKind::Local},
        {"2024-01-02T03:04:05.5Z", true, true, DateTime(2024, 1, 2, 3, 4, 5, 500), DateTimeKind::Utc},
        {"2024-01-02T03:04:05+05:00", false, true, DateTime(2024, 1, 2, 0, 4, 5), DateTimeKind::Local},
        {"2024-01-02T03:04:05-01:00", true, true, DateTime(2024, 1, 2, 6, 4, 5), DateTimeKind::Local},
        {"2024-01-02T03:04:05.12345678", false, false, DateTime(), DateTimeKind::Unspecified},
        {"2024-13-02T03:04:05", false, false, DateTime(), DateTimeKind::Unspecified},
        {"2024-02-30T03:04:05", false, false, DateTime(), DateTimeKind::Unspecified},
        {"2024-01-02 03:04:05", false, false, DateTime(), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05Zjunk", false, false, DateTime(), DateTimeKind::Unspecified},
        {"", false, false, DateTime(), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        // Starts at a value that no accepted row expects, so a parse that reports success without
        // writing the result fails.
        DateTime value(7);
        EXPECT_EQ(DateTime::TryParseRoundTrip(c.text, value, c.keepUtc), c.ok) << c.text;
        // For refused rows the expected columns are only placeholders and are not compared.
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
            EXPECT_EQ(value.Kind(), c.kind) << c.text;
        }
    }
    // What "o" writes reads back to the same ticks and kind.
    for (auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
        // The extra 42 ticks survive only if all seven fraction digits are written and read.
        const DateTime original(kTicks20240102 + 42, kind);
        DateTime back;
        // keepUtc has to be true here; otherwise the UTC value would come back as local.
        ASSERT_TRUE(DateTime::TryParseRoundTrip(original.ToString("o"), back, true));
        EXPECT_EQ(back.Ticks(), original.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    const DateTime local(kTicks20240102, DateTimeKind::Local);
    DateTime back;
    // The text carries +02:00, and reading it under the same clock gives back the same local
    // ticks.
    ASSERT_TRUE(DateTime::TryParseRoundTrip(local.ToString("o"), back));
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, InvariantParseTable) {
    struct Case {
        const char* text;
        bool ok;
        DateTime expected;
    };
    // Slashed dates are month first, so 13/02/2024 fails for its month. With AM or PM, 12 AM is
    // hour 0 and an hour of 13 is refused. Surrounding spaces are allowed, and a missing time
    // means midnight.
    const Case cases[] = {
        {"01/02/2024 03:04:05", true, DateTime(2024, 1, 2, 3, 4, 5)},
        {"1/2/2024 3:04:05", true, DateTime(2024, 1, 2, 3, 4, 5)},
        {"1/2/2024 3:04:05 PM", true, DateTime(2024, 1, 2, 15, 4, 5)},
        {"1/2/2024 12:00:00 AM", true, DateTime(2024, 1, 2, 0, 0, 0)},
        {"12/31/2023", true, DateTime(2023, 12, 31)},
        {"2024-01-02", true, DateTime(2024, 1, 2)},
        {"2024-01-02 03:04", true, DateTime(2024, 1, 2, 3, 4, 0)},
        {" 2024-01-02T03:04:05 ", true, DateTime(2024, 1, 2, 3, 4, 5)},
        {"13/02/2024", false, DateTime()},
        {"02/30/2024", false, DateTime()},
        {"1/2/2024 13:00:00 PM", false, DateTime()},
        {"yesterday", false, DateTime()},
    };
    for (const auto& c : cases) {
        DateTime value;
        EXPECT_EQ(DateTime::TryParse(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
    // Day and month differ here, so swapping them between writing and reading would show.
    EXPECT_EQ(DateTime::Parse(DateTime(2024, 5, 6, 7, 8, 9).ToString("G")), DateTime(2024, 5, 6, 7, 8, 9));
    try {
        DateTime::Parse("soon");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "String 'soon' was not recognized as a valid DateTime.");
    }
    EXPECT_EQ(DateTime::ParseExact("20240102-0304", "yyyyMMdd-HHmm"), DateTime(2024, 1, 2, 3, 4, 0));
    EXPECT_EQ(DateTime::ParseExact("02 Jan 2024", "dd MMM yyyy"), DateTime(2024, 1, 2));
    // Unlike Parse, ParseExact accepts only the given layout, though the same text is a valid date
    // above.
    EXPECT_THROW(DateTime::ParseExact("2024-01-02", "dd/MM/yyyy"), FormatError);
}

TEST(DateTimeTest, LongDigitFieldsAreRefusedNotWrapped) {
    struct Case {
        const char* text;
        const char* format;
        bool ok;
    };
    // Length alone is no reason to refuse: leading zeros are fine. 4294969320 is the telling row,
    // since 32-bit arithmetic would wrap it to 2024 and accept it. A fraction of 20 digits is
    // refused, while seven pass.
    const Case cases[] = {
        {"0000002024", "yyyyyyyyyy", true},
        {"6666666666", "yyyyyyyyyy", false},
        {"4294969320", "yyyyyyyyyy", false},  // 2^32 + 2024
        {"99999999999999999999992024", "yyyyyyyyyyyyyyyyyyyyyyyyyy", false},
        {"2024-01-02 03:04:05.1234567", "yyyy-MM-dd HH:mm:ss.fffffff", true},
        {"2024-01-02 03:04:05.12345678901234567890", "yyyy-MM-dd HH:mm:ss.ffffffffffffffffffff", false},
    };
    for (const auto& c : cases) {
        DateTime value;
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value.Year(), 2024) << c.text;
        }
    }
}

TEST(TimeSpanTest, FormatsTable) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // One day, 2:03:04 and 500 ms, so each part has its own value and a swapped field shows in the
    // text.
    const TimeSpan longer = TimeSpan(1, 2, 3, 4, 500);
    // "c" leaves out zero days and a zero fraction but otherwise writes all seven digits, and "g"
    // trims both padding and trailing zeros. In custom formats, separators must be escaped or
    // quoted.
    const Case cases[] = {
        {TimeSpan(1, 2, 3), "c", "01:02:03"},
        {longer, "c", "1.02:03:04.5000000"},
        {-longer, "c", "-1.02:03:04.5000000"},
        {TimeSpan(), "c", "00:00:00"},
        {longer, "g", "1:2:03:04.5"},
        {TimeSpan(1, 2, 3), "g", "1:02:03"},
        {longer, "G", "1:02:03:04.5000000"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {-TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},  // custom forms carry no sign
        {longer, "d' days 'h\\:mm", "1 days 2:03"},
        {longer, "ss\\.ff", "04.50"},
        {longer, "ss\\.FF", "04.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(longer.ToString(), "1.02:03:04.5000000");
    EXPECT_THROW(longer.ToString("hh:mm"), FormatError);  // unquoted literal
    EXPECT_THROW(longer.ToString("x"), FormatError);
}

TEST(TimeSpanTest, ParseTable) {
    // The number of constructor arguments sets their units: one is ticks, three are hours, minutes
    // and seconds, four start with days, and five end with milliseconds.
    struct Case {
        const char* text;
        bool ok;
        TimeSpan expected;
    };
    // A lone number is days and two parts are hours and minutes. Hours stop at 23 and minutes at
    // 59, so 24:00:00 is refused and not carried into a day. The negative limit lies one tick
    // further out than the positive one, so its magnitude does not fit a signed 64-bit count
    // before the sign is applied.
    const Case cases[] = {
        {"01:02:03", true, TimeSpan(1, 2, 3)},
        {"1:02", true, TimeSpan(1, 2, 0)},
        {"5", true, TimeSpan(5, 0, 0, 0)},
        {"1.02:03:04.5", true, TimeSpan(1, 2, 3, 4, 500)},
        {"1:02:03:04.5", true, TimeSpan(1, 2, 3, 4, 500)},
        {"-00:00:01", true, -TimeSpan(0, 0, 1)},
        {" 00:00:00.0000001 ", true, TimeSpan(1)},
        {"24:00:00", false, TimeSpan()},
        {"00:60:00", false, TimeSpan()},
        {"00:00:00.12345678", false, TimeSpan()},
        {"1.", false, TimeSpan()},
        {"", false, TimeSpan()},
        {"12:ab", false, TimeSpan()},
        // The range ends at the tick count's limits; a count of days beyond them is refused, not wrapped.
        {"10675199.02:48:05.4775807", true, TimeSpan(INT64_MAX)},
        {"-10675199.02:48:05.4775808", true, TimeSpan(INT64_MIN)},
        {"10675199.02:48:05.4775808", false, TimeSpan()},
        {"10675200", false, TimeSpan()},
        {"-10675200", false, TimeSpan()},
        {"99999999.23:59:59.9999999", false, TimeSpan()},
    };
    for (const auto& c : cases) {
        // 99 ticks matches no row, so an accepted parse must really have stored its result.
        TimeSpan value(99);
        EXPECT_EQ(TimeSpan::TryParse(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
    // What "c" and "g" write reads back.
    const TimeSpan span = -TimeSpan(3, 4, 5, 6, 7);
    // The sign stands once in front and covers every part: "c" writes -3.04:05:06.0070000.
    EXPECT_EQ(TimeSpan::Parse(span.ToString("c")), span);
    EXPECT_EQ(TimeSpan::Parse(span.ToString("g")), span);
    EXPECT_THROW(TimeSpan::Parse("later"), platform::FormatError);
}

TEST(TimeSpanTest, UnitsAndParts) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // 0.00005 ms is half a tick, and the half rounds up to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // nearest tick
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    // Each part of a negative span carries the sign, so the parts still add up to the whole.
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
    // Far beyond the 64-bit tick range, so it throws before any conversion result can be used.
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), ArgumentError);
}

}  // namespace
