#pragma once
// The time left of an effect as the HUD writes it: a line break, then the two
// largest parts with their unit letters ("1H 30M", "1D 0H", "4M 5S"). The
// letters are the crafting popup's translated unit characters.

#include <cstdint>
#include <string>

namespace game::hud {

class DurationText {
public:
    static constexpr const char* kDayTerm = "Crafting_Popup/Day_Char";
    static constexpr const char* kHourTerm = "Crafting_Popup/Hour_Char";
    static constexpr const char* kMinuteTerm = "Crafting_Popup/Minute_Char";
    static constexpr const char* kSecondTerm = "Crafting_Popup/Second_Char";

    // Negative times read as 0.
    static std::string FromSeconds(std::int64_t seconds);
};

} // namespace game::hud
