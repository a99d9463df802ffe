#pragma once
// An item id and an amount as scene content writes them ({"ItemId", "Amount"}),
// for the components whose rows name items: populators, gated triggers.

#include <cstdint>

#include "game/items/ItemAmount.h"
#include "platform/codec/Record.h"

namespace game {

struct ItemAmountRow {
    std::uint32_t ItemId = 0;
    std::uint32_t Amount = 0;

    ItemAmount ToAmount() const { return ItemAmount(ItemId, Amount); }
};
HF_RECORD(ItemAmountRow, ItemId, Amount)

}  // namespace game
