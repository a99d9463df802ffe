/*
 * Clamps the time of day and writes it as text: Set(25, -3) stores 24 and 0, which ToText gives as
 * "24:00".
 */
#include "game/core/clock/WorldTime.h"

#include <algorithm>

namespace game {
namespace {

std::string TwoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

void WorldTime::Set(std::int32_t hours, std::int32_t minutes) {
    Hours = std::clamp(hours, 0, 24);
    Minutes = std::clamp(minutes, 0, 60);
}

std::string WorldTime::ToText() const { return TwoDigits(Hours) + ":" + TwoDigits(Minutes); }

} // namespace game
