#pragma once
// The integers of a comma-separated id list in balance texts, in order: each
// entry that reads as a 32-bit integer (white space around it allowed) is
// taken, the others are skipped; an empty or blank text gives no ids.

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

struct IdListParser {
    static std::vector<std::int32_t> ParseInts(std::string_view text);
};

} // namespace game
