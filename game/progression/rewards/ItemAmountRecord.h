#pragma once
// The item-and-amount records of reward configurations. The record fields carry
// the JSON keys ("Item", "amount", "Weight"); the interface reads them as
// ItemId() and Amount(), since a C++ field and accessor cannot share a name.

#include <cstdint>

#include "game/core/events/IItemAmount.h"
#include "game/core/Weighted.h"
#include "platform/codec/Record.h"

namespace game {

struct ItemAmountRecord : IItemAmount {
    ItemAmountRecord() = default;
    ItemAmountRecord(std::int32_t item, std::int32_t amountOf) : Item(item), amount(amountOf) {}
    std::int32_t ItemId() const override { return Item; }
    std::int32_t Amount() const override { return amount; }

    std::int32_t Item = 0;
    std::int32_t amount = 0;
};
HF_RECORD(ItemAmountRecord, Item, amount)

struct WeightedItemAmountRecord : ItemAmountRecord, IWeighted {
    WeightedItemAmountRecord() = default;
    WeightedItemAmountRecord(std::int32_t item, std::int32_t count, std::int32_t weight)
        : ItemAmountRecord(item, count), Weight(weight) {}
    float GetWeight() const override { return static_cast<float>(Weight); }
    std::int32_t Weight = 0;
};
HF_RECORD_DERIVED(WeightedItemAmountRecord, ItemAmountRecord, Weight)

} // namespace game
