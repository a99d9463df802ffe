#pragma once
// Composite formatting in the invariant culture:
//
//   Format("{0} of {1}", 3, 10)            "3 of 10"
//   Format("{0:D3}|{1,6:F1}|{2,-4}|", 7, 2.25, "ab")   "007|   2.3|ab  |"
//   Format("{{literal}} {0:P0}", 0.5f)     "{literal} 50 %"
//
// An item is {index[,alignment][:format]}; "{{" and "}}" stand for braces.
// Numbers take the standard formats D, E, F, G, N, P, R, X (with an optional
// precision) and custom patterns of 0 # . , % with quoted or escaped literals
// and up to three ';' sections (positive;negative;zero). Halves round away
// from zero, as number formatting does everywhere in the game's texts (unlike
// RoundHalfEven). Without a format, a float shows at most 7 significant digits
// (FloatToDisplay), a double its shortest round-trip form, a bool True/False.
//
// Any malformed item, an index past the arguments, or a format a value does
// not support throws FormatError("Input string was not in a correct format.").

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One argument, captured by value.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char>) FormatArg(T value)
        : kind_(Kind::Signed), signed_(value), bits_(sizeof(T) * 8) {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
        : kind_(Kind::Unsigned), unsigned_(value), bits_(sizeof(T) * 8) {}
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), unsigned_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    // Anything with a ToString() member.
    template <class T>
    requires requires(const T& x) {
        { x.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& value) : kind_(Kind::Text), text_(value.ToString()) {}

    // The item text for one format string (empty for the default form).
    std::string Render(std::string_view format) const;

private:
    Kind kind_;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0;
    int bits_ = 64;
    std::string text_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};  // one spare keeps the array non-empty
    return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace platform
