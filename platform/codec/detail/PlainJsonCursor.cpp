/*
 * Moves one pointer forward through the text, with each reader skipping space before it looks at a
 * character. The header's Object and Array drive Take and Key, then hand each value to the
 * caller's function, which reads it with String, Bool, Null or Number. After a false the position
 * may already have moved, as when Key has passed the opening quote, so a failed read ends the
 * pass.
 */
#include "platform/codec/detail/PlainJsonCursor.h"

#include <cstdint>
#include <limits>

#include "platform/codec/detail/JsonLexing.h"

namespace platform::detail {

void PlainJsonCursor::SkipSpace() { SkipJsonSpace(at_, end_); }

bool PlainJsonCursor::Take(char c) {
    SkipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
}

char PlainJsonCursor::Peek() {
    SkipSpace();
    return at_ == end_ ? '\0' : *at_;
}

bool PlainJsonCursor::AtEnd() {
    SkipSpace();
    return at_ == end_;
}

bool PlainJsonCursor::Literal(std::string_view word) {
    SkipSpace();
    // The length test comes first so that the view never reaches past end_. Text after the word is
    // left for the next read.
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

bool PlainJsonCursor::Bool(bool& out) {
    // Literal moves only on a match, so "false" is tried from the same character.
    if (Literal("true")) {
        out = true;
        return true;
    }
    if (!Literal("false")) return false;
    out = false;
    return true;
}

bool PlainJsonCursor::Null() { return Literal("null"); }

// Plain ASCII keys only: a key with an escape may still spell a known name.
bool PlainJsonCursor::Key(std::string_view& key) {
    if (!Take('"')) return false;
    const char* start = at_;
    while (at_ != end_ && *at_ != '"') {
        const auto c = static_cast<unsigned char>(*at_);
        if (c < 0x20 || c >= 0x80 || c == '\\') return false;
        ++at_;
    }
    if (at_ == end_) return false;
    key = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
}

bool PlainJsonCursor::String(std::string& out) {
    SkipSpace();
    return at_ != end_ && *at_ == '"' && ReadJsonString(at_, end_, out);
}

// Whole numbers beyond int64 are not taken (the tree's conversions start from int64).
bool PlainJsonCursor::Number(PlainNumber& out) {
    SkipSpace();
    // Reads through a copy, so a refused number leaves at_ on its first character.
    const char* at = at_;
    JsonNumber number;
    if (!ReadJsonNumber(at, end_, number)) return false;
    switch (number.kind) {
        case JsonNumber::Kind::Unsigned:
            // 9223372036854775807 is taken, 9223372036854775808 is not: the cast below would make
            // it negative.
            if (number.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return false;
            out.whole = true;
            out.integer = static_cast<std::int64_t>(number.unsignedValue);
            break;
        case JsonNumber::Kind::Integer:
            out.whole = true;
            out.integer = number.integerValue;
            break;
        case JsonNumber::Kind::Float:
            out.whole = false;
            out.real = number.floatValue;
            break;
    }
    at_ = at;
    return true;
}

}  // namespace platform::detail
