#pragma once
// The picker's source for one ingredient slot of a crafting window at home:
// it offers every ingredient of the window's category that the player owns,
// counting the home storage boxes (HomeStorageInventory), and moves the pick
// into the slot from there.
//
// The picker never makes items: an empty slot gets exactly the object the
// storage's TakeItem returned (none when it returned none), and a filled
// slot's stack grows by exactly what RemoveItem removed. The window and the
// slot's collection are held weakly; once either is gone the source offers
// nothing and moves nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/WeakRef.h"
#include "screens/inventory/storage/ICraftDataProvider.h"
#include "screens/inventory/storage/IStoragePickSource.h"

namespace platform {
class Object;
}

namespace game {
class InventoryItemBase;
class ItemCollectionBase;
}

namespace game::inventory {

class StorageCraftData final : public IStoragePickSource {
public:
    // `window` is the engine object behind `provider` (its liveness guards it).
    StorageCraftData(platform::Object& window, ICraftDataProvider& provider);

    void SetSelectedSlot(ItemCollectionBase& collection, std::uint32_t index);
    std::uint32_t SelectedSlotIndex() const { return slotIndex_; }

    std::optional<std::uint32_t> SelectedItemId() override;
    std::vector<std::uint32_t> CandidateItemIds() override;
    std::string Title() override;
    std::uint32_t GetItemCount(std::uint32_t itemId) override;
    std::uint32_t GetMaxAmount(std::uint32_t itemId) override;
    std::uint32_t GetRequiredAmount(std::uint32_t itemId) override;
    void Apply(std::uint32_t selectedItemId, std::uint32_t amount) override;

private:
    ICraftDataProvider* Provider() const;
    InventoryItemBase* SlotItem() const;

    platform::WeakRef<platform::Object> window_;
    ICraftDataProvider* provider_;
    platform::WeakRef<ItemCollectionBase> collection_;
    std::uint32_t slotIndex_ = 0;
};

}  // namespace game::inventory
