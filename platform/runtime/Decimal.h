#pragma once
// A base-10 number for money and prices: a 96-bit integer coefficient, a scale
// of 0 to 28 decimal places and a sign. Trailing zeros are kept where they come
// from (1.50 stays "1.50"). Results that need more digits than fit are rounded
// half to even; results too large to fit throw OverflowError("Value was either
// too large or too small for a Decimal.").
//
// Built from a float it keeps 7 significant digits (0.1f is exactly 0.1), from
// a double 15.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Decimal {
public:
    constexpr Decimal() = default;
    // Implicit, so that integer literals read as decimals in arithmetic.
    Decimal(std::int64_t value);
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}
    // coefficient * 10^-scale; throws ArgumentError for a scale outside 0..28.
    static Decimal FromParts(std::int64_t coefficient, int scale);
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    // Invariant text: optional sign, digits, optional '.' and digits; white space
    // around allowed. More than 28 decimals are rounded half to even.
    static bool TryParse(std::string_view text, Decimal& out);
    // Throws FormatError("Input string was not in a correct format.").
    static Decimal Parse(std::string_view text);

    static Decimal MaxValue();
    static Decimal MinValue();

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_ && !IsZero(); }
    bool IsZero() const { return lo_ == 0 && hi_ == 0; }

    // Every digit of the scale: "1.50", "-0.001", "100".
    std::string ToString() const;
    double ToDouble() const;
    // Truncates toward zero; throws OverflowError when out of range.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;

    // Half to even at `decimals` (0..28) places; never adds places.
    static Decimal Round(Decimal value, int decimals = 0);
    static Decimal Truncate(Decimal value);
    static Decimal Floor(Decimal value);
    static Decimal Ceiling(Decimal value);

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Throws ArgumentError("Attempted to divide by zero.") for a zero divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    // By value: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);
    friend struct DecimalAccess;

    std::uint64_t lo_ = 0;  // low 64 bits of the coefficient
    std::uint32_t hi_ = 0;  // high 32 bits
    int scale_ = 0;
    bool negative_ = false;
};

}  // namespace platform
