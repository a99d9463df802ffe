#pragma once
// The time left of a station's round as the window shows it: "1 h 02 m 05 s",
// "2 m 05 s" or "59 s", whole seconds truncated, with the localised letters.

#include <string>

namespace game {

std::string FormatStationTime(float seconds);

} // namespace game
