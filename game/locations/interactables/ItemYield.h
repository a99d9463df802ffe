#pragma once
// The items an object hands over, delivered so that none is lost: the first
// delivery fixes the count after the premium bonus, each delivery adds what
// the bag takes, and what did not fit stays owed on the object for its next
// use. The object is spent only once nothing is owed.

#include <cstdint>
#include <optional>
#include <string>

#include "game/locations/interactables/InteractableTypes.h"

namespace game {

class ItemYield {
public:
    // True once every unit has arrived; false while some are still owed
    // (and when there is no grant service: nothing was handed over).
    bool Deliver(std::uint32_t itemId, std::uint32_t itemCount, RewardMultiplierType mode, const std::string& source);
    // Units still owed (after the bonus); none before the first delivery.
    std::optional<std::uint32_t> Owed() const { return owed_; }
    bool Started() const { return owed_.has_value(); }

private:
    std::optional<std::uint32_t> owed_;
};

} // namespace game
