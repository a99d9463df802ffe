/*
 * Reads JSON tokens one at a time straight from the text between at_ and end_, building no
 * document. The token readers skip leading whitespace, move at_ past what they accept and return
 * false otherwise, so a caller chains them in the order it expects. Only plain forms are taken, so
 * false does not prove that the text is bad JSON. After a false from Key, String or Number, at_
 * may stand inside the token.
 */
#include "platform/animation/detail/PlainJsonCursor.h"

#include <charconv>
#include <system_error>

#include "platform/codec/Utf8.h"

namespace platform::detail {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void PlainJsonCursor::SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

// On a mismatch only whitespace is consumed, so a caller can try another character at the same
// place.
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

// The length is compared first so that the view never reaches past end_. What follows the word is
// not examined: "truex" matches "true" and leaves at_ on the x.
bool PlainJsonCursor::Literal(std::string_view word) {
    SkipSpace();
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

bool PlainJsonCursor::Bool(bool& out) {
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
    // A view into the source text, valid only while that text lives; at_ then steps over the
    // closing quote.
    key = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
}

bool PlainJsonCursor::String(std::string& out) {
    if (!Take('"')) return false;
    out.clear();
    bool wide = false;  // holds bytes past ASCII
    // Copies unescaped runs whole and escapes one by one: a\nb appends "a", then a newline, then
    // "b", and ends at the quote.
    for (;;) {
        const char* run = at_;
        while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20) {
            wide |= static_cast<unsigned char>(*at_) >= 0x80;
            ++at_;
        }
        out.append(run, at_);
        if (at_ == end_) return false;
        const char c = *at_++;
        // Validated once over the finished string, and only when a byte of 0x80 or above was seen;
        // plain ASCII needs no check.
        if (c == '"') return !wide || Utf8::IsValid(out);
        if (c != '\\' || at_ == end_) return false;  // a control character, or a text cut short
        switch (*at_++) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;  // \u and the invalid ones
        }
    }
}

bool PlainJsonCursor::Digits() {
    if (at_ == end_ || !IsDigit(*at_)) return false;
    while (at_ != end_ && IsDigit(*at_)) ++at_;
    return true;
}

// JSON's grammar first (from_chars alone would take "01", "1." or ".5"), then
// the value; both conversions round as the parser's strtoll and strtod do.
bool PlainJsonCursor::Number(PlainNumber& out) {
    SkipSpace();
    const char* start = at_;
    if (at_ != end_ && *at_ == '-') ++at_;
    if (at_ == end_) return false;
    // A leading zero stands alone: from "01" only the 0 is read, and the 1 is left for the next
    // read.
    if (*at_ == '0') {
        ++at_;
    } else if (!Digits()) {
        return false;
    }
    out.whole = true;
    if (at_ != end_ && *at_ == '.') {
        ++at_;
        out.whole = false;
        if (!Digits()) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        ++at_;
        out.whole = false;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (!Digits()) return false;
    }
    // A fraction or exponent selects the real: "12" fills out.integer, "1e2" gives 100 in
    // out.real. A value out of range sets error and returns false.
    const auto [end, error] = out.whole ? std::from_chars(start, at_, out.integer)
                                        : std::from_chars(start, at_, out.real, std::chars_format::general);
    return error == std::errc() && end == at_;
}

}  // namespace platform::detail
