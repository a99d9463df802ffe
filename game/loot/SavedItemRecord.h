#pragma once
// One saved item as the raiders see it: what lies in a home box or station,
// read straight from its saved text, with the box it came from.

#include <cstdint>
#include <string>

#include "game/core/manager/RaiderItemsText.h"

namespace game {

struct SavedItemRecord {
    std::int32_t ID = 0;
    std::string itemName;
    std::uint32_t amount = 0;
    std::int32_t durability = 0;
    std::int32_t repair = 0;
    float coins = 0.0f;
    // The unique name of the box or station it came from.
    std::string nameCointainer;
    bool isBox = false;

    std::string ToString() const;
    // The form the raiders' controller keeps stolen items in.
    RaiderItemRecord ToRaiderItem() const { return {ID, amount, durability, repair}; }
    friend bool operator==(const SavedItemRecord&, const SavedItemRecord&) = default;
};

// Orders records by coins, highest first.
struct SavedItemRecordComparer {
    bool operator()(const SavedItemRecord& a, const SavedItemRecord& b) const { return a.coins > b.coins; }
};

} // namespace game
