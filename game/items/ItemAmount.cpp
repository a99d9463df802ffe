/*
 * Binds an amount to its definition, either at once from a definition in hand or on first use
 * through the catalogue by id.
 */
#include "game/items/ItemAmount.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/runtime/Errors.h"

namespace game {

ItemAmount::ItemAmount(const IItemBase& definition, std::uint32_t amount)
    : ItemId_(definition.ID()), Amount_(amount), item_(&definition) {}

const IItemBase& ItemAmount::item() const {
    if (!item_) {
        ItemController* controller = ItemController::Controller();
        if (!controller) throw platform::InvalidOperationError("No item controller to resolve item " + std::to_string(ItemId_));
        // Later calls return this pointer without asking the controller again, so the definition
        // has to outlive this amount.
        item_ = &controller->GetItemConfig(ItemId_);
    }
    return *item_;
}

void ItemAmount::SetItem(const IItemBase& definition) {
    item_ = &definition;
    ItemId_ = definition.ID();
}

}  // namespace game
