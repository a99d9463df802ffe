#pragma once
// A component that rolls the items of the container on its object; a loot box
// that has one leaves its cells to it.

namespace game {

class IInventoryItemContainer;

class ILootGenerator {
public:
    virtual ~ILootGenerator() = default;
    virtual IInventoryItemContainer* Container() = 0;
};

} // namespace game
