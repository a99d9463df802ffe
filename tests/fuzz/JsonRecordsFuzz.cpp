// JSON records from outside: a record with every kind of field the codec
// binds, read in both styles, with and without a report. Whatever reads must
// write, and what is written must read back to the same text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz_json {

// The values leave gaps, so a number such as 5 fits the underlying type but names no enumerator.
enum class Grade : std::uint8_t { Low = 0, Mid = 3, High = 9 };
HF_ENUM(Grade, Low, Mid, High)

struct Part {
    std::string id;
    std::int32_t count = 0;
    float weight = 0.0f;
    bool spare = false;
};
HF_RECORD(Part, id, count, weight, spare)

struct Base {
    bool enabled = true;
};
HF_RECORD(Base, enabled)

struct Crate : Base {
    double precise = 0.0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    std::uint32_t amount = 0;
    Grade grade = Grade::Low;
    // Same type as grade, but listed in HF_RECORD_ENUMS_AS_NAMES below, so one record covers an
    // enum both with and without that setting.
    Grade named = Grade::Mid;
    std::optional<std::int32_t> maybe;
    std::optional<Part> maybePart;
    std::map<std::string, std::int32_t> counts;
    std::map<std::int32_t, std::string> byLevel;
    std::map<Grade, float> weights;
    std::vector<Part> parts;
    // Optional elements let a list hold an absent entry between present ones, which differs from
    // an empty string.
    std::vector<std::optional<std::string>> labels;
    // Always three elements, whatever length of list the input gives.
    std::array<std::int32_t, 3> slots{};
    std::vector<std::byte> blob;
    // std::vector<bool> hands out proxies rather than bool references, so it can't be handled
    // quite like the other vectors.
    std::vector<bool> flags;
    platform::DateTime packed;
    std::optional<platform::DateTime> opened;
};
// The fields are bound by this list, so a field added to Crate must be added here too.
HF_RECORD_DERIVED(Crate, Base, precise, big, small, amount, grade, named, maybe, maybePart, counts, byLevel, weights,
                  parts, labels, slots, blob, flags, packed, opened)
HF_RECORD_ENUMS_AS_NAMES(Crate, named)

}  // namespace fuzz_json

HF_JSON_INSTANTIATE(fuzz_json::Crate);
HF_JSON_INSTANTIATE(std::vector<fuzz_json::Part>);

namespace {

// Compares the two written texts rather than the values: the records define no equality, and a NaN
// would differ from itself anyway.
template <class T>
void ReadAndRoundTrip(std::string_view text, platform::JsonStyle style) {
    T value{};
    try {
        platform::Json::ReadInto(text, value, style);
    } catch (const platform::FormatError&) {
        return;  // refused with an error naming what was wrong: what outside input may get
    }
    const std::string written = platform::Json::Write(value, style);
    T again{};
    // Outside the try on purpose: a FormatError is an accepted answer to foreign input, but not to
    // text the codec has just written, so here it escapes and ends the run.
    platform::Json::ReadInto(written, again, style);
    HF_FUZZ_CHECK(platform::Json::Write(again, style) == written);
}

// Covers the overload that takes a report. The outcome isn't compared with anything; whatever was
// read only has to be writable without an exception.
template <class T>
void ReadWithReport(std::string_view text, platform::JsonStyle style) {
    T value{};
    platform::JsonReadReport report;
    try {
        platform::Json::ReadInto(text, value, report, style);
    } catch (const platform::FormatError&) {
        return;
    }
    (void)platform::Json::Write(value, style);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Each call starts from a fresh value and swallows a refusal itself, so text refused by one
    // type or style still reaches the others: six reads of the input in all, three per style.
    for (auto style : {platform::JsonStyle::Framework, platform::JsonStyle::Engine}) {
        ReadAndRoundTrip<fuzz_json::Crate>(text, style);
        ReadWithReport<fuzz_json::Crate>(text, style);
        ReadAndRoundTrip<std::vector<fuzz_json::Part>>(text, style);
    }
    return 0;
}
