#pragma once
// An item id with an amount: the item-plus-count value of rewards, recipes,
// costs, grants and containers. The definition is resolved through the item
// catalogue on first use of item() and kept until the id changes.

#include <cstdint>

namespace game {

class IItemBase;

class ItemAmount {
public:
    ItemAmount(std::uint32_t itemId, std::uint32_t amount) : ItemId_(itemId), Amount_(amount) {}
    // The definition outlives the amount (the catalogue keeps it for the game's run).
    ItemAmount(const IItemBase& definition, std::uint32_t amount);

    // Asks ItemController::Controller() when nothing is cached; an id the
    // catalogue lacks throws its error, and a missing controller throws
    // InvalidOperationError.
    const IItemBase& item() const;
    std::uint32_t ItemId() const { return ItemId_; }
    std::uint32_t Amount() const { return Amount_; }

    void SetItem(std::uint32_t itemId) {
        ItemId_ = itemId;
        item_ = nullptr;
    }
    void SetItem(const IItemBase& definition);
    void SetAmount(std::uint32_t amount) { Amount_ = amount; }

private:
    std::uint32_t ItemId_;
    std::uint32_t Amount_;
    mutable const IItemBase* item_ = nullptr;
};

}  // namespace game
