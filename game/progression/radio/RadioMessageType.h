#pragma once
// The kinds of message the radio's list shows; the contact bands of the dial
// are named by the same kinds.

#include <cstdint>

namespace game {

enum class RadioMessageType : std::int32_t {
    None = 0,
    Trader = 1,
    Adventure = 2,
    EventLocation = 3,
    PlotLocation = 4,
    QuestLocation = 5,
    Scavenger = 8,
};

// "Trader", "Adventure" and so on; "None" for an unknown value.
const char* RadioMessageTypeName(RadioMessageType type);

}  // namespace game
