#pragma once
// The tokens of plain JSON text, read as strictly as nlohmann's lexer reads them
// but taking less: the one-pass readers (the tree scanner, the cursor, the
// localisation table) share them. Each function starts at a token, moves `at`
// past it and returns true; false means the text holds what the reader does
// not take here (a syntax error, or a form left to nlohmann's lexer), and the
// caller gives up.

#include <cstdint>
#include <string>

namespace platform::detail {

// Skips JSON's whitespace: space, tab, line feed and carriage return.
void SkipJsonSpace(const char*& at, const char* end);

// A text from its opening quote into out: the one-character escapes and
// well-formed UTF-8 (the ranges nlohmann takes, no overlong forms, surrogates
// or code points past U+10FFFF). Not taken: \u escapes, control characters, a
// text cut short.
bool ReadJsonString(const char*& at, const char* end, std::string& out);

// A number as nlohmann's lexer keeps it: a whole number without a sign is
// unsigned, one with a sign signed; with a fraction or exponent a double,
// correctly rounded as strtod rounds it.
struct JsonNumber {
    enum class Kind { Unsigned, Integer, Float };
    Kind kind = Kind::Unsigned;
    std::uint64_t unsignedValue = 0;
    std::int64_t integerValue = 0;
    double floatValue = 0;
};

// JSON's number grammar, which refuses "01", "-", "1." and ".5". Not taken:
// whole numbers past 64 bits and reals past a double's range either way
// (nlohmann reads those differently).
bool ReadJsonNumber(const char*& at, const char* end, JsonNumber& out);

}  // namespace platform::detail
