#pragma once
// Text files as bytes. Decode reads what an editor may have saved: UTF-8 with or without a BOM,
// or UTF-16 (little or big endian) announced by its BOM; Encode writes UTF-8 without a BOM.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Utf8 {

// The text of bytes as UTF-8. Invalid sequences (and unpaired UTF-16 surrogates, or an odd
// trailing byte of UTF-16) become U+FFFD, so nothing throws and the rest of the text survives.
std::string Decode(std::span<const std::byte> bytes);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);

// text with each invalid sequence replaced by U+FFFD, as Decode does; the writers use it so that
// one broken string never makes a whole file unreadable.
std::string Sanitize(std::string_view text);

// The UTF-8 bytes of text, without a BOM.
std::vector<std::byte> Encode(std::string_view text);

}  // namespace platform::Utf8
