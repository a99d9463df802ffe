/*
 * Implements a decimal number as an integer coefficient with a scale and a sign, so 1.50 is
 * coefficient 150 at scale 2. Arithmetic widens the coefficients to 256-bit integers, works there
 * exactly, and hands the raw coefficient, scale and sign to one builder that brings them back into
 * 96 bits and 0 to 28 decimals. Text, float and division input go through that builder too, so
 * rounding, overflow and the sign of zero are settled in one place. Operands are never modified,
 * and conversions to text, double and integers read the stored coefficient back out.
 */
#include "platform/runtime/Decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

constexpr int kMaxScale = 28;

[[noreturn]] void ThrowOverflow() {
    throw OverflowError("Value was either too large or too small for a Decimal.");
}

// An unsigned integer of 256 bits, enough for any product or aligned sum of
// two coefficients.
struct Wide {
    std::array<std::uint64_t, 4> limb{};  // little-endian

    static Wide From(std::uint64_t lo, std::uint32_t hi) {
        Wide w;
        w.limb[0] = lo;
        w.limb[1] = hi;
        return w;
    }
    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    // Fits the 96-bit coefficient.
    bool Fits96() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }

    // Multiplies in place, lowest limb first, passing the upper half of each 128-bit product to
    // the next limb. A 64-bit product plus a 64-bit carry always fits 128 bits. The limbs are
    // already overwritten when the overflow is thrown, so the value must not be used afterwards.
    void MulSmall(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& l : limb) {
            __extension__ using U128 = unsigned __int128;
            const U128 product = static_cast<U128>(l) * factor + carry;
            l = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0) ThrowOverflow();
    }
    // Returns the remainder.
    std::uint64_t DivSmall(std::uint64_t divisor) {
        __extension__ using U128 = unsigned __int128;
        // Schoolbook division from the top limb down, leaving the quotient in place. The running
        // remainder stays below the divisor, so each partial quotient fits one limb. The divisor
        // must not be zero.
        U128 remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const U128 current = (remainder << 64) | limb[static_cast<std::size_t>(i)];
            limb[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint64_t>(remainder);
    }
    void Add(const Wide& other) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t a = limb[i];
            const std::uint64_t sum = a + other.limb[i] + carry;
            // With an incoming carry, a limb of all ones in `other` brings the sum back to exactly
            // `a`; that wrap shows only as equality, hence the second test.
            carry = (sum < a || (carry && sum == a)) ? 1 : 0;
            limb[i] = sum;
        }
        if (carry != 0) ThrowOverflow();
    }
    // this - other, which must not be larger.
    void Subtract(const Wide& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t a = limb[i];
            const std::uint64_t diff = a - other.limb[i] - borrow;
            // The borrow is tested on the operands, not on the difference: when the limbs are
            // equal, a borrow from below still has to pass upward.
            borrow = (a < other.limb[i] || (borrow && a == other.limb[i])) ? 1 : 0;
            limb[i] = diff;
        }
    }
    friend int CompareWide(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            if (a.limb[k] != b.limb[k]) return a.limb[k] < b.limb[k] ? -1 : 1;
        }
        return 0;
    }
    // Long multiplication, one row per limb of `a`. Products that would land at or above limb 4
    // are not formed, so both operands must be plain coefficients with their two upper limbs zero;
    // the result then needs at most 192 bits.
    static Wide Multiply(const Wide& a, const Wide& b) {
        __extension__ using U128 = unsigned __int128;
        Wide out;
        for (std::size_t i = 0; i < 4; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; i + j < 4; ++j) {
                // The largest possible sum here is exactly 2^128 - 1, so adding both the old limb
                // and the carry cannot overflow.
                const U128 t = static_cast<U128>(a.limb[i]) * b.limb[j] + out.limb[i + j] + carry;
                out.limb[i + j] = static_cast<std::uint64_t>(t);
                carry = static_cast<std::uint64_t>(t >> 64);
            }
            if (carry != 0) ThrowOverflow();
        }
        return out;
    }
};

// Divides by 10 `count` times, rounding the final result half to even on
// everything dropped.
void DropDigits(Wide& value, int count) {
    if (count <= 0) return;
    // `last` ends up as the digit just below the cut and `sticky` records whether anything under
    // it was non-zero. Dropping one digit turns 125 into 12 and 135 into 14, both ties going to
    // the even neighbour; dropping two turns 1251 into 13, because the trailing 1 puts it above
    // the tie.
    bool sticky = false;  // something non-zero below the last dropped digit
    std::uint64_t last = 0;
    for (int i = 0; i < count; ++i) {
        if (last != 0) sticky = true;
        last = value.DivSmall(10);
    }
    const bool odd = (value.limb[0] & 1) != 0;
    if (last > 5 || (last == 5 && (sticky || odd))) value.Add(Wide::From(1, 0));
}

}  // namespace

// Reaches the representation for the arithmetic helpers below.
struct DecimalAccess {
    static Wide Coefficient(const Decimal& d) { return Wide::From(d.lo_, d.hi_); }

    // Builds a result, shedding decimals (rounding half to even) until the
    // coefficient fits and the scale is at most 28.
    static Decimal Make(Wide coefficient, int scale, bool negative) {
        // The excess over 28 places goes in a single call, so those digits are rounded together
        // rather than one after another.
        if (scale > kMaxScale) {
            DropDigits(coefficient, scale - kMaxScale);
            scale = kMaxScale;
        }
        while (!coefficient.Fits96()) {
            // With no decimals left to give up, shortening the coefficient would change the
            // magnitude, so the value is out of range.
            if (scale == 0) ThrowOverflow();
            DropDigits(coefficient, 1);
            --scale;
        }
        // A negative scale means the coefficient stands for tens, hundreds and so on. Dividing 6
        // by 0.3 arrives as 2 at scale -1 and becomes 20 at scale 0. The growth can push it past
        // 96 bits, hence the second check.
        if (scale < 0) {
            while (scale < 0) {
                coefficient.MulSmall(10);
                ++scale;
            }
            if (!coefficient.Fits96()) ThrowOverflow();
        }
        Decimal d;
        d.lo_ = coefficient.limb[0];
        d.hi_ = static_cast<std::uint32_t>(coefficient.limb[1]);
        d.scale_ = scale;
        // Zero never carries a sign, even when a negative value was rounded down to it.
        d.negative_ = negative && !coefficient.IsZero();
        return d;
    }

    // Rewrites the coefficient for a larger scale without changing the value: 1.5 at scale 2 gives
    // 150. A 96-bit coefficient times 10^28 stays well inside 256 bits. A smaller `toScale` leaves
    // the coefficient as it is.
    static Wide Scaled(const Decimal& d, int toScale) {
        Wide w = Coefficient(d);
        for (int i = d.scale_; i < toScale; ++i) w.MulSmall(10);
        return w;
    }

    // Aligns both operands to the larger scale, which the result keeps: 2 + 1.50 adds 200 and 150
    // to give 3.50. Subtraction is addition with the sign of `b` flipped.
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
        const int scale = std::max(a.scale_, b.scale_);
        Wide x = Scaled(a, scale);
        Wide y = Scaled(b, scale);
        const bool an = a.negative_;
        const bool bn = b.negative_ != negateB;
        if (an == bn) {
            x.Add(y);
            return Make(x, scale, an);
        }
        // With opposite signs the smaller magnitude is taken from the larger, as Subtract
        // requires, and the result takes the sign of the larger one.
        if (CompareWide(x, y) >= 0) {
            x.Subtract(y);
            return Make(x, scale, an);
        }
        y.Subtract(x);
        return Make(y, scale, bn);
    }

    // Goes through scientific text so that the value is rounded to `significant` digits in base
    // 10. For 0.1f the text is 1.000000e-01, giving coefficient 1000000 at scale 7, which the
    // zero-stripping loop reduces to 1 at scale 1.
    static Decimal FromDigits(double value, int significant) {
        if (std::isnan(value) || std::isinf(value)) ThrowOverflow();
        if (value == 0) return Decimal();
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                          std::chars_format::scientific, significant - 1);
        (void)error;
        std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        const auto e = text.find('e');
        Wide coefficient;
        int digits = 0;
        for (char c : text.substr(0, e)) {
            if (c == '.') continue;
            coefficient.MulSmall(10);
            coefficient.Add(Wide::From(static_cast<std::uint64_t>(c - '0'), 0));
            ++digits;
        }
        int exponent = 0;
        std::string_view expText = text.substr(e + 1);
        // to_chars writes a plus sign on non-negative exponents, and from_chars does not accept
        // one.
        if (expText.front() == '+') expText.remove_prefix(1);
        std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
        // One digit stands before the point, so the others count as decimals and the exponent
        // shifts them. Large values get a negative scale: 1e20f starts as 1000000 at scale -14.
        int scale = digits - 1 - exponent;
        // Drop trailing zeros the rounding produced.
        while (scale > 0) {
            Wide probe = coefficient;
            if (probe.DivSmall(10) != 0) break;
            coefficient = probe;
            --scale;
        }
        // Anything from 10^29 up exceeds the largest coefficient, about 7.9 * 10^28. Values
        // between those two limits are caught in Make.
        if (exponent >= 29) ThrowOverflow();
        if (scale > kMaxScale + significant) return Decimal();  // below the smallest step
        const Decimal d = Make(coefficient, scale, value < 0);
        return d.IsZero() ? Decimal() : d;  // what rounds away entirely is a plain zero
    }
};

Decimal::Decimal(std::int64_t value) : negative_(value < 0) {
    // Negating after the cast to unsigned keeps the smallest int64 well defined: its magnitude,
    // 2^63, has no signed counterpart.
    lo_ = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Decimal Decimal::FromParts(std::int64_t coefficient, int scale) {
    if (scale < 0 || scale > kMaxScale)
        throw ArgumentError("Decimal's scale value must be between 0 and 28, inclusive.");
    Decimal d(coefficient);
    d.scale_ = scale;
    return d;
}

Decimal Decimal::FromFloat(float value) {
    return DecimalAccess::FromDigits(value, 7);
}
Decimal Decimal::FromDouble(double value) {
    return DecimalAccess::FromDigits(value, 15);
}

Decimal Decimal::MaxValue() {
    Decimal d;
    d.lo_ = ~std::uint64_t{0};
    d.hi_ = ~std::uint32_t{0};
    return d;
}

Decimal Decimal::MinValue() {
    return -MaxValue();
}

// Returns false, leaving `out` untouched, for malformed text, text without a digit and values out
// of range. Both "1." and ".5" are accepted.
bool Decimal::TryParse(std::string_view text, Decimal& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide coefficient;
    int scale = 0;
    bool point = false;
    bool anyDigit = false;
    int dropped = 0;  // integer digits that no longer fit, counted as a negative scale
    try {
        for (char c : text) {
            if (c == '.') {
                if (point) return false;
                point = true;
                continue;
            }
            if (c < '0' || c > '9') return false;
            anyDigit = true;
            // Keep a few digits past what fits so the rounding sees them.
            Wide next = coefficient;
            next.MulSmall(10);
            next.Add(Wide::From(static_cast<std::uint64_t>(c - '0'), 0));
            // The accumulator may grow to 128 bits, 32 more than a coefficient holds; Make then
            // rounds the surplus away.
            if (next.limb[2] != 0 || next.limb[3] != 0) {
                if (!point) ++dropped;
                continue;
            }
            coefficient = next;
            if (point) ++scale;
        }
        if (!anyDigit) return false;
        out = DecimalAccess::Make(coefficient, scale - dropped, negative);
        return true;
    } catch (const OverflowError&) {
        return false;
    }
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal d;
    // Out-of-range text also ends up here, since TryParse reports it as false like any other
    // failure.
    if (!TryParse(text, d)) throw FormatError("Input string was not in a correct format.");
    return d;
}

std::string Decimal::ToString() const {
    Wide w = DecimalAccess::Coefficient(*this);
    std::string digits;
    // The body runs at least once, so zero yields "0". The padding below then guarantees a digit
    // before the point: coefficient 1 at scale 3 becomes "0001" and then "0.001".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + w.DivSmall(10)));
    } while (!w.IsZero());
    while (static_cast<int>(digits.size()) <= scale_) digits.insert(digits.begin(), '0');
    if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
    return (IsNegative() ? "-" : "") + digits;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t Decimal::ToInt64() const {
    Wide w = DecimalAccess::Coefficient(Truncate(*this));
    const bool negative = IsNegative();
    // The negative range reaches one further than the positive, so a magnitude of 2^63 is accepted
    // only with a minus sign.
    if (w.limb[1] != 0 || w.limb[0] > (negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1))
        throw OverflowError("Value was either too large or too small for an Int64.");
    return negative ? static_cast<std::int64_t>(0 - w.limb[0]) : static_cast<std::int64_t>(w.limb[0]);
}

std::int32_t Decimal::ToInt32() const {
    std::int64_t value = 0;
    try {
        value = ToInt64();
    } catch (const OverflowError&) {
        // Any value outside the int32 range would do here; it makes the check below throw the
        // error that names Int32 instead of Int64.
        value = std::numeric_limits<std::int64_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw OverflowError("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(value);
}

Decimal Decimal::Round(Decimal value, int decimals) {
    if (decimals < 0 || decimals > kMaxScale)
        throw ArgumentError("Decimal can only round to between 0 and 28 digits of precision.");
    if (value.scale_ <= decimals) return value;
    Wide w = DecimalAccess::Coefficient(value);
    // Ties go to the even digit: 2.345 at two places drops the 5 and stays 2.34, while 2.355
    // becomes 2.36.
    DropDigits(w, value.scale_ - decimals);
    return DecimalAccess::Make(w, decimals, value.negative_);
}

Decimal Decimal::Truncate(Decimal value) {
    Wide w = DecimalAccess::Coefficient(value);
    // The remainders are discarded, which is what makes this cut toward zero for both signs.
    for (int i = 0; i < value.scale_; ++i) w.DivSmall(10);
    return DecimalAccess::Make(w, 0, value.negative_);
}

Decimal Decimal::Floor(Decimal value) {
    const Decimal t = Truncate(value);
    // Truncation already rounds negative values up, so only those with a fraction need one step
    // down: -1.5 truncates to -1 and becomes -2, while -2.0 stays -2.
    return (value.IsNegative() && t != value) ? t - Decimal(1) : t;
}

Decimal Decimal::Ceiling(Decimal value) {
    const Decimal t = Truncate(value);
    return (!value.IsNegative() && t != value) ? t + Decimal(1) : t;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && !IsZero();
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return DecimalAccess::AddSigned(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
    return DecimalAccess::AddSigned(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const Wide product = Wide::Multiply(DecimalAccess::Coefficient(a), DecimalAccess::Coefficient(b));
    // The scales add up, so 1.50 * 2.0 is 3000 at scale 3, that is 3.000. The sum can reach 56 and
    // is cut back to 28 by Make.
    return DecimalAccess::Make(product, a.scale_ + b.scale_, a.negative_ != b.negative_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw ArgumentError("Attempted to divide by zero.");
    const Wide divisor = DecimalAccess::Coefficient(b);
    Wide remainder = DecimalAccess::Coefficient(a);
    Wide quotient;
    // Decimal long division: each step finds the next digit by subtracting the
    // divisor at most nine times. The integer part first, over the dividend's
    // own digits.
    int scale = a.scale_ - b.scale_;
    {
        Wide acc;
        Wide digitsLeft = remainder;
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + digitsLeft.DivSmall(10)));
        } while (!digitsLeft.IsZero());
        for (char c : digits) {
            // `acc` is below the divisor at this point, so ten times it plus a digit contains the
            // divisor at most nine times.
            acc.MulSmall(10);
            acc.Add(Wide::From(static_cast<std::uint64_t>(c - '0'), 0));
            int digit = 0;
            while (CompareWide(acc, divisor) >= 0) {
                acc.Subtract(divisor);
                ++digit;
            }
            quotient.MulSmall(10);
            quotient.Add(Wide::From(static_cast<std::uint64_t>(digit), 0));
        }
        // What is left over feeds the fraction digits. For 1.0 / 4 the coefficients 10 and 4 give
        // 2 at scale 1 with remainder 2; the next digit is 5, giving 25 at scale 2, or 0.25.
        remainder = acc;
    }
    // Fraction digits while the remainder is non-zero and precision allows.
    while (!remainder.IsZero() && scale < kMaxScale) {
        Wide next = quotient;
        next.MulSmall(10);
        if (!next.Fits96()) break;
        remainder.MulSmall(10);
        int digit = 0;
        while (CompareWide(remainder, divisor) >= 0) {
            remainder.Subtract(divisor);
            ++digit;
        }
        next.Add(Wide::From(static_cast<std::uint64_t>(digit), 0));
        if (!next.Fits96()) break;
        quotient = next;
        ++scale;
    }
    // Round half to even on what is left: compare twice the remainder with the divisor.
    if (!remainder.IsZero()) {
        Wide twice = remainder;
        twice.MulSmall(2);
        const int c = CompareWide(twice, divisor);
        if (c > 0 || (c == 0 && (quotient.limb[0] & 1) != 0)) quotient.Add(Wide::From(1, 0));
    }
    return DecimalAccess::Make(quotient, scale, a.negative_ != b.negative_);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool an = a.IsNegative();
    const bool bn = b.IsNegative();
    // Differing signs decide at once. Otherwise the magnitudes are compared at a common scale, so
    // 1.5 and 1.50 both read 150, and the order is reversed for two negatives.
    if (an != bn) return an ? -1 : 1;
    const int scale = std::max(a.scale_, b.scale_);
    const int magnitude = CompareWide(DecimalAccess::Scaled(a, scale), DecimalAccess::Scaled(b, scale));
    return an ? -magnitude : magnitude;
}

}  // namespace platform
