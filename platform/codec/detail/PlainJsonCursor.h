#pragma once
// Reads JSON values one by one, in file order, straight from the text: no tree.
// It is as strict as the JSON parser on what it takes (space, literals, number
// and string syntax, well-formed UTF-8), but takes less: no \u escapes, and
// object keys only without escapes. Every call returns false where the parser
// would fail or where the text holds what the cursor does not take; the caller
// then gives up and leaves the text to the JSON tree.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::detail {

// A number as the JSON parser keeps it: a whole number when written without a
// fraction or exponent, else a double.
struct PlainNumber {
    bool whole = true;
    std::int64_t integer = 0;
    double real = 0;

    // The conversions the tree's get<double>() and get<float>() make.
    double AsDouble() const { return whole ? static_cast<double>(integer) : real; }
    float AsFloat() const { return whole ? static_cast<float>(integer) : static_cast<float>(real); }
};

class PlainJsonCursor {
public:
    explicit PlainJsonCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // The first character of the next value, past any space; '\0' at the end.
    char Peek();

    bool String(std::string& out);
    bool Bool(bool& out);
    bool Null();
    // Whole numbers outside 64-bit range and reals outside double range are not taken.
    bool Number(PlainNumber& out);

    // Reads an object, calling member(key) at each member's value, which member
    // must read (or return false). The key views the text.
    template <class Member>
    bool Object(Member&& member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            if (!Key(key) || !Take(':') || !member(key)) return false;
        } while (Take(','));
        return Take('}');
    }

    // Reads an array, calling element() at each element, which it must read.
    template <class Element>
    bool Array(Element&& element) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            if (!element()) return false;
        } while (Take(','));
        return Take(']');
    }

    // True when nothing but space is left.
    bool AtEnd();

private:
    void SkipSpace();
    // Skips space, then the character c if it is next.
    bool Take(char c);
    bool Literal(std::string_view word);
    bool Key(std::string_view& key);

    const char* at_;
    const char* end_;
};

}  // namespace platform::detail
