#pragma once
// A row of a vehicle's fuel or drain table: the item and the fuel one unit of
// it stands for.

#include <cstdint>

#include "platform/codec/Record.h"

namespace game {

struct ItemFuelCount {
    std::int32_t ItemId = 0;
    float amount = 0.0f;
};
HF_RECORD(ItemFuelCount, ItemId, amount)

}  // namespace game
