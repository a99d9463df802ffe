#pragma once
// A reader of plain JSON text that drives JsonTreeBuilder with the events nlohmann's parser
// would send, for a fraction of its lexer's cost. It reads what the game's files hold (objects,
// arrays, texts with the one-character escapes and well-formed UTF-8, true, false, null and
// numbers) and gives up at anything else, so that Json::Parse reads that text again the slow
// way and gets the same tree or the same error as it always did.

#include <string_view>

#include "platform/codec/detail/JsonTreeBuilder.h"

namespace platform::detail {

// Sends text's events to builder. False when it gives up: at a syntax error or trailing text,
// a byte-order mark, a \u escape, a control character or broken UTF-8 in a text, an integer
// beyond 64 bits, a float that overflows or underflows to zero, or where builder stops (too
// deep). The builder is then half filled; read the text again with a fresh one.
bool ScanJson(std::string_view text, JsonTreeBuilder& builder);

}  // namespace platform::detail
