#pragma once
// Letter classes and case mapping for the scripts the game's texts use.
// Case mapping knows ASCII, Latin (Latin-1 Supplement and Extended-A/B), Greek
// and Cyrillic; it is the invariant simple one: one code point to one (so "ß"
// stays "ß"). The letter class also knows the letters of Armenian, Hebrew,
// Arabic, Devanagari, Thai, Georgian, Hangul, the Japanese kana and the common
// CJK ideographs, so that a player's name in those scripts counts as word
// characters. Code points outside these blocks are not letters here (a name in
// another script, say Tamil or Ethiopic, is refused as non-word characters).

#include <string>
#include <string_view>

namespace platform {

bool IsLetter(char32_t c);
// Decimal digits are the ASCII ones.
bool IsDigit(char32_t c);
bool IsLetterOrDigit(char32_t c);
// A word character: a letter, a decimal digit, a combining mark of the blocks
// above (accents, vowel signs) or connector punctuation such as "_".
bool IsWordCharacter(char32_t c);
// White space: the ASCII controls tab to carriage return, the space, and the
// Unicode space separators and line and paragraph separators.
bool IsWhiteSpace(char32_t c);

char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);
// Whole UTF-8 strings; bytes that are not valid UTF-8 pass through unchanged.
std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);

// UTF-8 to code points and back; an invalid byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);
// Decodes the code point at the start of a non-empty `utf8`: `length` gets the
// bytes used (1 for an invalid sequence), `valid` whether they formed one.
char32_t DecodeUtf8One(std::string_view utf8, std::size_t& length, bool& valid);

}  // namespace platform
