#pragma once
// A reader of plain JSON text that sends a handler the events nlohmann's parser
// would send (null, boolean, number_unsigned, number_integer, number_float,
// string, start_object, key, end_object, start_array, end_array), for a fraction
// of its lexer's cost. It reads what the game's files hold (objects, arrays,
// texts with the one-character escapes and well-formed UTF-8, true, false, null
// and numbers) and gives up at anything else, so that the caller reads that
// text again the slow way and gets the same result or the same error as ever.
//
// False when it gives up: at a syntax error or trailing text, a byte-order mark,
// a \u escape, a control character or broken UTF-8 in a text, an integer beyond
// 64 bits, a float that overflows or underflows to zero, or where the handler
// returns false. The handler is then half filled; read the text again with a
// fresh one.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codec/detail/JsonLexing.h"

namespace platform::detail {

template <class Handler>
class JsonScanner {
public:
    JsonScanner(std::string_view text, Handler& handler)
        : at_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    bool Document() {
        if (!Value()) return false;
        SkipJsonSpace(at_, end_);
        return at_ == end_;
    }

private:
    // nlohmann passes this for the unknown size of an array or object.
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    bool Value() {
        SkipJsonSpace(at_, end_);
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object();
            case '[': return Array();
            case '"': return ReadJsonString(at_, end_, text_) && handler_.string(text_);
            case 't': return Literal("true") && handler_.boolean(true);
            case 'f': return Literal("false") && handler_.boolean(false);
            case 'n': return Literal("null") && handler_.null();
            default: return Number();
        }
    }

    bool Object() {
        ++at_;
        if (!handler_.start_object(kUnknownSize)) return false;
        SkipJsonSpace(at_, end_);
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return handler_.end_object();
        }
        for (;;) {
            if (at_ == end_ || *at_ != '"' || !ReadJsonString(at_, end_, text_) || !handler_.key(text_)) return false;
            SkipJsonSpace(at_, end_);
            if (at_ == end_ || *at_++ != ':' || !Value()) return false;
            SkipJsonSpace(at_, end_);
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == '}') return handler_.end_object();
            if (next != ',') return false;
            SkipJsonSpace(at_, end_);
        }
    }

    bool Array() {
        ++at_;
        if (!handler_.start_array(kUnknownSize)) return false;
        SkipJsonSpace(at_, end_);
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return handler_.end_array();
        }
        for (;;) {
            if (!Value()) return false;
            SkipJsonSpace(at_, end_);
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == ']') return handler_.end_array();
            if (next != ',') return false;
        }
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Number() {
        JsonNumber number;
        if (!ReadJsonNumber(at_, end_, number)) return false;
        switch (number.kind) {
            case JsonNumber::Kind::Unsigned: return handler_.number_unsigned(number.unsignedValue);
            case JsonNumber::Kind::Integer: return handler_.number_integer(number.integerValue);
            case JsonNumber::Kind::Float: return handler_.number_float(number.floatValue, noText_);
        }
        return false;
    }

    const char* at_;
    const char* end_;
    Handler& handler_;
    std::string text_;  // the text or key being read; the handler may take it
    const std::string noText_;
};

// Sends text's events to handler; see above for when it gives up.
template <class Handler>
bool ScanJson(std::string_view text, Handler& handler) {
    return JsonScanner<Handler>(text, handler).Document();
}

}  // namespace platform::detail
