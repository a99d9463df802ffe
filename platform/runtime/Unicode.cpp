/*
 * Converts between UTF-8 and code points, classifies characters and maps case one code point at a
 * time with fixed tables and offsets, independent of any locale. DecodeUtf8One is the single
 * decoder: DecodeUtf8 and the string case mappings step through their input by the length it
 * reports. AppendUtf8 is the matching encoder. Malformed input never throws; DecodeUtf8 turns it
 * into U+FFFD, while the case mappings copy the bad bytes through unchanged.
 */
#include "platform/runtime/Unicode.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Blocks where upper and lower case alternate: even code point upper, odd
// lower (or the other way round when `oddUpper`).
struct PairedRange {
    char32_t first;
    char32_t last;
    bool oddUpper;
};

// Both ends are inclusive, and each range starts on an upper case letter and ends on its lower
// case partner. Irregular letters in the gaps, such as U+0130, U+0131, U+0178 and U+017F, are
// mapped by the callers.
constexpr PairedRange kPairs[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},  {0x014A, 0x0177, false},
    {0x0179, 0x017E, true},  {0x0182, 0x0185, false}, {0x01A0, 0x01A5, false}, {0x01CD, 0x01DC, true},
    {0x01DE, 0x01EF, false}, {0x01F8, 0x021F, false}, {0x0222, 0x0233, false}, {0x03D8, 0x03EF, false},
    {0x0460, 0x0481, false}, {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},  {0x04D0, 0x052F, false},
};

const PairedRange* FindPair(char32_t c) {
    for (const auto& range : kPairs)
        if (c >= range.first && c <= range.last) return &range;
    return nullptr;
}


template <class Map>
std::string MapString(std::string_view utf8, Map map) {
    std::string out;
    // Only an estimate, as mapping can change the encoded size: U+0131 takes two bytes, its upper
    // case 'I' one.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        std::size_t length = 0;
        bool valid = false;
        const char32_t c = DecodeUtf8One(utf8, length, valid);
        // Testing valid, not the returned character, tells a real U+FFFD in the text from a
        // decoding failure.
        if (valid)
            AppendUtf8(out, map(c));
        else
            out += utf8.substr(0, length);
        utf8.remove_prefix(length);
    }
    return out;
}

// Letter ranges of the scripts past Cyrillic, each less its punctuation and signs.
struct LetterRange {
    char32_t first;
    char32_t last;
};

constexpr LetterRange kOtherLetters[] = {
    {0x0531, 0x0556}, {0x0560, 0x0588},  // Armenian
    {0x05D0, 0x05EA}, {0x05EF, 0x05F2},  // Hebrew
    {0x0620, 0x064A}, {0x066E, 0x066F}, {0x0671, 0x06D3}, {0x06FA, 0x06FC},  // Arabic
    {0x0904, 0x0939}, {0x0958, 0x0961}, {0x0971, 0x097F},                    // Devanagari
    {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E40, 0x0E46},                    // Thai
    {0x10A0, 0x10C5}, {0x10D0, 0x10FA}, {0x10FC, 0x10FF},                    // Georgian
    {0x1100, 0x11FF}, {0x3131, 0x318E}, {0xAC00, 0xD7A3},                    // Hangul
    {0x3041, 0x3096}, {0x309D, 0x309F}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF},  // kana
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0x20000, 0x2A6DF},                  // CJK ideographs
};

// Combining marks: the general accents and those of the scripts above.
constexpr LetterRange kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},
    {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x3099, 0x309A},
};

constexpr char32_t kConnectors[] = {0x5F, 0x203F, 0x2040, 0x2054, 0xFE33, 0xFE34, 0xFE4D, 0xFE4E, 0xFE4F, 0xFF3F};

template <std::size_t N>
bool InRanges(const LetterRange (&ranges)[N], char32_t c) {
    for (const auto& range : ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// The lower bound is the table's first entry, so smaller code points skip the scan.
bool IsOtherScriptLetter(char32_t c) { return c >= 0x531 && InRanges(kOtherLetters, c); }

bool IsCombiningMark(char32_t c) { return c >= 0x300 && InRanges(kMarks, c); }

bool IsConnector(char32_t c) {
    for (const char32_t connector : kConnectors)
        if (c == connector) return true;
    return false;
}

}  // namespace

// ASCII digits only: U+0660, an Arabic digit, is neither a digit nor a word character here.
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Letters that lie below the Latin range tested next.
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    // The two exclusions are the multiplication and division signs.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;  // Latin-1 letters and Latin Extended-A/B
    if (c >= 0x370 && c <= 0x3FF) {                              // Greek, less its signs and punctuation
        if (c == 0x375 || c == 0x37E || c == 0x384 || c == 0x385 || c == 0x387 || c == 0x3F6) return false;
        if (c == 0x378 || c == 0x379 || (c >= 0x380 && c <= 0x383) || c == 0x38B || c == 0x38D || c == 0x3A2)
            return false;  // unassigned
        return true;
    }
    // U+0483 to U+0489 are refused as letters but still count in IsWordCharacter, through kMarks.
    if (c >= 0x400 && c <= 0x52F) return c < 0x482 || c > 0x489;  // Cyrillic, less its sign and combining marks
    return IsOtherScriptLetter(c);
}

bool IsWordCharacter(char32_t c) {
    return IsLetterOrDigit(c) || IsCombiningMark(c) || IsConnector(c);
}

bool IsWhiteSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
    // Stops before U+200B, the zero width space, which is not white space here.
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || IsDigit(c);
}

// One code point in, one out, so U+00DF, whose full upper case is two letters, comes back
// unchanged. Some results do not round-trip: U+0131 gives 'I', which lowers to 'i'.
char32_t ToUpperInvariant(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if (c == 0xB5) return 0x39C;  // micro sign to capital mu
    if (c == 0xFF) return 0x178;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    if (const auto* pair = FindPair(c)) {
        // The parity of c is compared with the range's upper case parity. U+0101 is odd in an
        // even-upper range, so it is lower case and gives U+0100; U+013A is even in an odd-upper
        // range and gives U+0139.
        const bool isUpper = ((c & 1) == 1) == pair->oddUpper;
        return isUpper ? c : c - 1;
    }
    // Greek.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // Must precede the range below, whose offset would give the unassigned U+03A2. Ordinary sigma,
    // U+03C3, reaches the same capital.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c >= 0x3CD && c <= 0x3CE) return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // This pair is 15 apart and encloses the alternating range U+04C1 to U+04CE, so the table
    // cannot hold it.
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t ToLowerInvariant(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x130) return 'i';  // simple mapping of dotted capital I
    if (const auto* pair = FindPair(c)) {
        const bool isUpper = ((c & 1) == 1) == pair->oddUpper;
        return isUpper ? c + 1 : c;
    }
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c >= 0x38E && c <= 0x38F) return c + 0x3F;
    // Capital sigma always becomes U+03C3, never the final form, since no context is looked at.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

std::string ToUpperInvariant(std::string_view utf8) {
    return MapString(utf8, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string ToLowerInvariant(std::string_view utf8) {
    return MapString(utf8, [](char32_t c) { return ToLowerInvariant(c); });
}

// Each undecodable byte yields its own U+FFFD: a string ending in the cut-off sequence E2 82 gives
// two.
std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    while (!utf8.empty()) {
        std::size_t length = 0;
        bool valid = false;
        out += DecodeUtf8One(utf8, length, valid);
        utf8.remove_prefix(length);
    }
    return out;
}

// s must not be empty. length is at least 1 even on failure, which is what keeps the callers'
// loops moving.
char32_t DecodeUtf8One(std::string_view s, std::size_t& length, bool& valid) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    length = 1;
    valid = true;
    if (b0 < 0x80) return b0;
    std::size_t need = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        need = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 4;
        cp = b0 & 0x07;
    }
    // From here each early return reports failure with length still 1, so the bytes after a bad
    // lead are examined afresh: E2 41 gives U+FFFD, then 'A'.
    valid = false;
    // need stays 0 for a stray continuation byte (80 to BF) and for F8 to FF.
    if (need == 0 || s.size() < need) return kReplacement;
    for (std::size_t i = 1; i < need; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by sequence length, the smallest value that needs that many bytes. It rejects
    // overlong forms: C0 80 decodes to 0, below 0x80.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    length = need;
    valid = true;
    return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so the replacement is written and
    // the appended bytes are well formed.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The lead byte takes the top bits and each later byte six more: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Restores the input of DecodeUtf8 only if that was well formed; each byte replaced there comes
// back as the three bytes of U+FFFD.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace platform
