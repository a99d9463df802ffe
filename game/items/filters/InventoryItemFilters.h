#pragma once
// The filter set every collection holds. Nothing in the game evaluates it yet;
// it carries the data of scene content. The generator group adds five numbers
// that nothing reads.

#include <cstdint>

namespace game {

struct InventoryItemFilters {
    virtual ~InventoryItemFilters() = default;
};

struct InventoryItemGeneratorFilterGroup : InventoryItemFilters {
    std::int32_t minAmount = 1;
    std::int32_t maxAmount = 2;
    std::int32_t minStackSize = 1;
    std::int32_t maxStackSize = 1;
    float chanceFactor = 1.0f;
};

}  // namespace game
