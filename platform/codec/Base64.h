#pragma once
// Base64 of RFC 4648: the standard alphabet, '=' padding, no line breaks when encoding.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Base64 {

std::string Encode(std::span<const std::byte> bytes);

// Decodes text; ASCII white space between characters is ignored. Anything else that is not
// whole padded groups of the alphabet throws FormatError("The input is not a valid Base-64 string").
std::vector<std::byte> Decode(std::string_view text);

}  // namespace platform::Base64
