#include "platform/codec/detail/JsonScanner.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace platform::detail {

namespace {

// The length of the well-formed UTF-8 sequence that starts with a byte past ASCII, or 0: the
// ranges nlohmann accepts, which leave out overlong forms, surrogates and code points past
// U+10FFFF.
std::size_t Utf8Length(const char* at, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
    const unsigned char lead = byte(0);
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - at) < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whitespace between tokens, by byte.
constexpr auto kSpace = [] {
    std::array<bool, 256> space{};
    for (const char c : {' ', '\t', '\n', '\r'}) space[static_cast<unsigned char>(c)] = true;
    return space;
}();

bool IsSpace(char c) { return kSpace[static_cast<unsigned char>(c)]; }

// The bytes a text holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

class Scanner {
public:
    using Tree = JsonTreeBuilder::Tree;

    Scanner(std::string_view text, JsonTreeBuilder& builder)
        : at_(text.data()), end_(text.data() + text.size()), builder_(builder) {}

    bool Document() {
        if (!Value()) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    // nlohmann passes this for the unknown size of an array or object.
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    // The hot loops run on a local copy of at_: a char read may alias the member, which would
    // have to be read again after every step.
    void SkipSpace() {
        const char* at = at_;
        while (at != end_ && IsSpace(*at)) ++at;
        at_ = at;
    }

    bool Value() {
        SkipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object();
            case '[': return Array();
            case '"': return Text() && builder_.string(text_);
            case 't': return Literal("true") && builder_.boolean(true);
            case 'f': return Literal("false") && builder_.boolean(false);
            case 'n': return Literal("null") && builder_.null();
            default: return Number();
        }
    }

    bool Object() {
        ++at_;
        if (!builder_.start_object(kUnknownSize)) return false;
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return builder_.end_object();
        }
        for (;;) {
            if (at_ == end_ || *at_ != '"' || !Text() || !builder_.key(text_)) return false;
            SkipSpace();
            if (at_ == end_ || *at_++ != ':' || !Value()) return false;
            SkipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == '}') return builder_.end_object();
            if (next != ',') return false;
            SkipSpace();
        }
    }

    bool Array() {
        ++at_;
        if (!builder_.start_array(kUnknownSize)) return false;
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return builder_.end_array();
        }
        for (;;) {
            if (!Value()) return false;
            SkipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == ']') return builder_.end_array();
            if (next != ',') return false;
        }
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // A text from its opening quote into text_.
    bool Text() {
        const char* at = at_ + 1;
        const char* run = at;  // the start of the bytes not yet copied
        text_.clear();
        for (;;) {
            while (at != end_ && kPlain[static_cast<unsigned char>(*at)]) ++at;
            if (at == end_) return false;
            const auto c = static_cast<unsigned char>(*at);
            if (c >= 0x80) {
                const std::size_t length = Utf8Length(at, end_);
                if (length == 0) return false;
                at += length;
                continue;
            }
            text_.append(run, at);
            ++at;
            if (c == '"') {
                at_ = at;
                return true;
            }
            if (c != '\\' || at == end_) return false;  // a control character, or a text cut short
            switch (*at++) {
                case '"': text_ += '"'; break;
                case '\\': text_ += '\\'; break;
                case '/': text_ += '/'; break;
                case 'b': text_ += '\b'; break;
                case 'f': text_ += '\f'; break;
                case 'n': text_ += '\n'; break;
                case 'r': text_ += '\r'; break;
                case 't': text_ += '\t'; break;
                default: return false;  // \u and the invalid ones
            }
            run = at;
        }
    }

    // JSON's number grammar, which refuses "01", "-", "1." and ".5". An integer is unsigned
    // when it has no sign and signed when it has one, as nlohmann makes it.
    bool Number() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        if (*at_ == '0')
            ++at_;
        else
            SkipDigits();
        bool integral = true;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (!SkipDigitsAfter()) return false;
            integral = false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!SkipDigitsAfter()) return false;
            integral = false;
        }
        if (!integral) {
            // Correctly rounded as strtod is; nlohmann reads out-of-range values differently
            // (1e400 is an error, 1e-400 zero), so those are left to it.
            double value = 0;
            const auto [end, error] = std::from_chars(start, at_, value);
            if (error != std::errc() || end != at_) return false;
            return builder_.number_float(value, noText_);
        }
        std::uint64_t magnitude = 0;
        for (const char* digit = negative ? start + 1 : start; digit != at_; ++digit) {
            const auto d = static_cast<std::uint64_t>(*digit - '0');
            // Past 64 bits nlohmann makes a float of it.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return false;
            magnitude = magnitude * 10 + d;
        }
        if (!negative) return builder_.number_unsigned(magnitude);
        constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;  // the magnitude of the least int64
        if (magnitude > kLimit) return false;
        return builder_.number_integer(magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                                           : -static_cast<std::int64_t>(magnitude));
    }

    void SkipDigits() {
        const char* at = at_;
        while (at != end_ && IsDigit(*at)) ++at;
        at_ = at;
    }

    // At least one digit.
    bool SkipDigitsAfter() {
        if (at_ == end_ || !IsDigit(*at_)) return false;
        SkipDigits();
        return true;
    }

    const char* at_;
    const char* end_;
    JsonTreeBuilder& builder_;
    std::string text_;  // the text or key being read; the builder takes it
    const Tree::string_t noText_;
};

}  // namespace

bool ScanJson(std::string_view text, JsonTreeBuilder& builder) {
    return Scanner(text, builder).Document();
}

}  // namespace platform::detail
