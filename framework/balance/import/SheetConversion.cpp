/*
 * Holds the conversion rules that turn one cell value into the value of a member type.
 * ConvertSheetValue picks a helper by the target's kind, and each helper then tries the
 * alternatives the value may hold. A value of the wrong form ends in Unconvertible and one out of
 * range in TooLarge, and both name the value through SheetCellText. Nothing is stored here: the
 * caller receives a new SheetValue.
 */
#include "framework/balance/import/SheetConversion.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/balance/import/TimeSpanCell.h"
#include "platform/runtime/Numeric.h"
#include "platform/runtime/Text.h"

namespace framework {
namespace {

constexpr std::array<std::string_view, 8> kErrorCells = {"#N/A",  "#REF!",  "#VALUE!", "#DIV/0!",
                                                         "#NAME?", "#NULL!", "#NUM!",   "#ERROR!"};

// Space plus the range from tab to carriage return, tested by code so that no locale takes part.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Being noreturn lets the helpers below end in this call without a return value.
[[noreturn]] void Unconvertible(const SheetValue& value, const SheetType& type) {
    throw platform::FormatError("Cannot convert '" + SheetCellText(value) + "' to " + type.name);
}

[[noreturn]] void TooLarge(const SheetValue& value, const SheetType& type) {
    throw platform::OverflowError("The value '" + SheetCellText(value) + "' does not fit " + type.name);
}

// The limits of a Signed or Unsigned type of `bits` bits.
long double MinimumOf(const SheetType& type) {
    // For 8 bits, a signed type spans -128 to 127 and an unsigned one 0 to 255.
    if (type.kind == SheetKind::Unsigned) return 0;
    return -std::ldexp(1.0L, type.bits - 1);
}
long double MaximumOf(const SheetType& type) {
    return std::ldexp(1.0L, type.kind == SheetKind::Unsigned ? type.bits : type.bits - 1) - 1;
}

// Brings every source to a long double, checks the range once and then casts. A fraction is
// accepted only from a number: the double 2.5 becomes 2, while the text "2.5" is a format error.
SheetValue ToInteger(const SheetValue& value, const SheetType& type) {
    long double number = 0;
    if (const std::string* text = value.As<std::string>()) {
        const std::string_view trimmed = TrimSheetText(*text);
        std::int64_t parsed = 0;
        if (platform::TryParseInt64(trimmed, parsed)) {
            number = static_cast<long double>(parsed);
        } else {
            // Above the signed range only an unsigned 64-bit member can hold it.
            std::string_view digits = trimmed;
            if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
            // Only plain digits may go on, so strtold never sees an exponent, a point or a sign. A
            // negative text below the 64-bit range therefore fails as a format error, not as an
            // overflow.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
                Unconvertible(value, type);
            number = std::strtold(std::string(digits).c_str(), nullptr);
        }
    } else if (const double* d = value.As<double>()) {
        // Infinity and NaN have no integer to round to, so they are turned away before rounding.
        if (!std::isfinite(*d)) TooLarge(value, type);
        number = static_cast<long double>(platform::RoundHalfEven(*d));
    } else if (const std::int64_t* n = value.As<std::int64_t>()) {
        number = static_cast<long double>(*n);
    } else if (const std::uint64_t* u = value.As<std::uint64_t>()) {
        number = static_cast<long double>(*u);
    } else if (const bool* b = value.As<bool>()) {
        number = *b ? 1 : 0;
    } else {
        Unconvertible(value, type);
    }
    // Must come before the casts, because converting an out-of-range floating value to an integer
    // is undefined. The text "300" for an 8-bit unsigned member stops here.
    if (number < MinimumOf(type) || number > MaximumOf(type)) TooLarge(value, type);
    // The held alternative follows the kind and not the width: even an 8-bit unsigned member
    // receives a std::uint64_t.
    if (type.kind == SheetKind::Unsigned) return static_cast<std::uint64_t>(number);
    return static_cast<std::int64_t>(number);
}

SheetValue ToFloat(const SheetValue& value, const SheetType& type) {
    if (const std::string* text = value.As<std::string>()) {
        double parsed = 0;
        if (!platform::TryParseDouble(*text, parsed)) Unconvertible(value, type);
        // Passing through float gives a 32-bit member's text the precision that member can hold.
        return type.bits == 32 ? static_cast<double>(static_cast<float>(parsed)) : parsed;
    }
    if (const double* d = value.As<double>()) return *d;
    if (const std::int64_t* n = value.As<std::int64_t>()) return static_cast<double>(*n);
    if (const std::uint64_t* u = value.As<std::uint64_t>()) return static_cast<double>(*u);
    if (const bool* b = value.As<bool>()) return *b ? 1.0 : 0.0;
    Unconvertible(value, type);
}

SheetValue ToBool(const SheetValue& value, const SheetType& type) {
    if (const std::string* text = value.As<std::string>()) {
        bool parsed = false;
        if (!platform::TryParseBool(*text, parsed)) Unconvertible(value, type);
        return parsed;
    }
    if (const bool* b = value.As<bool>()) return *b;
    // Any number other than zero counts as true, so 0.5 and -1 both do.
    if (const double* d = value.As<double>()) return *d != 0.0;
    if (const std::int64_t* n = value.As<std::int64_t>()) return *n != 0;
    if (const std::uint64_t* u = value.As<std::uint64_t>()) return *u != 0;
    Unconvertible(value, type);
}

SheetValue ToDate(const SheetValue& value, const SheetType& type) {
    if (const std::string* text = value.As<std::string>()) {
        platform::DateTime parsed;
        if (!platform::DateTime::TryParse(TrimSheetText(*text), parsed)) Unconvertible(value, type);
        return parsed;
    }
    if (const platform::DateTime* same = value.As<platform::DateTime>()) return *same;
    std::int64_t ticks = 0;
    if (const double* d = value.As<double>()) {
        const double rounded = platform::RoundHalfEven(*d);
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well. It has to precede the cast to an integer.
        if (!(rounded >= 0.0 && rounded <= static_cast<double>(platform::DateTime::MaxTicks))) TooLarge(value, type);
        ticks = static_cast<std::int64_t>(rounded);
    } else if (const std::int64_t* n = value.As<std::int64_t>()) {
        ticks = *n;
    } else {
        Unconvertible(value, type);
    }
    // Repeats the check in whole ticks: it is the only one for integer cells, and it catches a
    // double let through because MaxTicks was rounded on its way to double.
    if (ticks < platform::DateTime::MinTicks || ticks > platform::DateTime::MaxTicks) TooLarge(value, type);
    return platform::DateTime(ticks);
}

// Texts go to the time-span parser, while bare numbers count as seconds. Booleans, dates and
// unsigned integers are refused.
SheetValue ToTimeSpan(const SheetValue& value, const SheetType& type) {
    if (const std::string* text = value.As<std::string>()) return ParseTimeSpanCell(*text);
    if (const platform::TimeSpan* same = value.As<platform::TimeSpan>()) return *same;
    if (const std::int64_t* n = value.As<std::int64_t>()) return TimeSpanFromSecondsCell(*n);
    if (const double* d = value.As<double>()) {
        if (!std::isfinite(*d)) TooLarge(value, type);
        return platform::TimeSpan::FromSeconds(*d);
    }
    Unconvertible(value, type);
}

SheetValue ToEnum(const SheetValue& value, const SheetType& type) {
    if (const std::string* text = value.As<std::string>()) {
        const std::string_view name = TrimSheetText(*text);
        // Case matters here: a name that differs only in case is not found. Numbers are not
        // accepted for an enum, even when an enumerator has that value.
        for (const auto& [enumerator, number] : type.enumerators)
            if (enumerator == name) return number;
    }
    Unconvertible(value, type);
}

} // namespace

namespace detail {
void ThrowSheetValueMismatch(std::string_view expected) {
    throw platform::FormatError("A sheet value that is not " + std::string(expected) + " cannot be stored there");
}
} // namespace detail

// Returns a view into the caller's text, which must outlive the result. A text of blanks only
// becomes empty.
std::string_view TrimSheetText(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsSheetErrorCell(std::string_view text) {
    const std::string_view trimmed = TrimSheetText(text);
    // Most cells leave here without being compared with the list. The match covers the whole
    // trimmed text: " #n/a " is an error cell, "#N/A 5" is not.
    if (trimmed.empty() || trimmed.front() != '#') return false;
    for (std::string_view error : kErrorCells)
        if (platform::EqualsIgnoreCase(trimmed, error)) return true;
    return false;
}

// Also serves as the identity of dictionary keys in SheetDictionaryConverter, so two converted
// keys with the same text count as duplicates. Dates give their ticks, and a value of a kind not
// listed gives "".
std::string SheetCellText(const SheetValue& cell) {
    if (const std::string* text = cell.As<std::string>()) return *text;
    if (const double* d = cell.As<double>()) return platform::DoubleToRoundTrip(*d);
    if (const std::int64_t* n = cell.As<std::int64_t>()) return std::to_string(*n);
    if (const std::uint64_t* u = cell.As<std::uint64_t>()) return std::to_string(*u);
    if (const bool* b = cell.As<bool>()) return std::string(platform::BoolToString(*b));
    if (const platform::TimeSpan* span = cell.As<platform::TimeSpan>()) return span->ToString();
    if (const platform::DateTime* date = cell.As<platform::DateTime>()) return std::to_string(date->Ticks());
    return "";
}

SheetValue ConvertSheetValue(const SheetValue& value, const SheetType& type) {
    switch (type.kind) {
    // Passing the value through untouched is what lets SheetHolder keep a piece before its real
    // type is applied.
    case SheetKind::Object: return value;
    case SheetKind::Text:
        if (value.IsEmpty()) return std::string();
        return SheetCellText(value);
    case SheetKind::Bool: return ToBool(value, type);
    case SheetKind::Signed:
    case SheetKind::Unsigned: return ToInteger(value, type);
    case SheetKind::Float: return ToFloat(value, type);
    case SheetKind::TimeSpan: return ToTimeSpan(value, type);
    case SheetKind::DateTime: return ToDate(value, type);
    case SheetKind::Enum: return ToEnum(value, type);
    case SheetKind::Optional:
        if (value.IsEmpty()) return SheetValue();
        // Converts to the wrapped type, so an error names that type and not the optional.
        return ConvertSheetValue(value, *type.element);
    // Collections are built by their own converters. Reaching this point, as an array nested in an
    // array does, ends in the format error below.
    case SheetKind::Array:
    case SheetKind::Dictionary: break;
    }
    Unconvertible(value, type);
}

} // namespace framework
