// Dates and durations as text from saves and servers. The input is a text, or
// "format\ntext" for the exact parser. What parses in the round-trip form
// writes back to a text that parses to the same instant.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    platform::DateTime date;
    if (platform::DateTime::TryParseRoundTrip(text, date, true)) {
        platform::DateTime again;
        HF_FUZZ_CHECK(platform::DateTime::TryParseRoundTrip(date.ToString("o"), again, true));
        HF_FUZZ_CHECK(again == date);
    }
    (void)platform::DateTime::TryParseRoundTrip(text, date);
    if (platform::DateTime::TryParse(text, date)) (void)date.ToString();
    for (std::string_view format : {"o", "G", "s", "u", "yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy"})
        (void)platform::DateTime::TryParseExact(text, format, date);
    if (const auto newline = text.find('\n'); newline != std::string_view::npos) {
        const std::string_view format = text.substr(0, newline);
        if (platform::DateTime::TryParseExact(text.substr(newline + 1), format, date)) {
            try {
                (void)date.ToString(format);
            } catch (const platform::FormatError&) {
            }
        }
    }
    platform::TimeSpan span;
    if (platform::TimeSpan::TryParse(text, span)) {
        platform::TimeSpan again;
        HF_FUZZ_CHECK(platform::TimeSpan::TryParse(span.ToString(), again));
        HF_FUZZ_CHECK(again == span);
    }
    return 0;
}
