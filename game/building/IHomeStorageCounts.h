#pragma once
// How many units of an item the player can build with: the player's own items
// together with the home storage boxes in reach. The inventory screens own the
// real counter; the building rules only read through this.
#include <cstdint>

namespace game {

class IHomeStorageCounts {
public:
    virtual ~IHomeStorageCounts() = default;
    virtual std::uint32_t GetItemCount(std::uint32_t itemId) const = 0;
};

} // namespace game
