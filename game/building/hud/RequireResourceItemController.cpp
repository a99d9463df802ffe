#include "game/building/hud/RequireResourceItemController.h"

#include <string>

#include "game/building/hud/HudShow.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"

namespace game {

void RequireResourceItemController::SetRequirement(const ItemAmount& itemAR) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->TryGetItemConfig(itemAR.ItemId()) : nullptr;
    if (platform::Image* icon = Icon.Get()) icon->sprite = item ? const_cast<platform::Sprite*>(item->ItemIcon()) : nullptr;
    const std::string amount = std::to_string(itemAR.Amount());
    for (const auto* label : {&EnoughLabel, &LackingLabel})
        if (platform::Text* live = label->Get()) live->SetText(amount);
    const InventoryManager* inventory = InventoryManager::Current();
    const std::uint32_t have = inventory ? inventory->GetItemCount(itemAR.ItemId(), false) : 0;
    hud_show::Show(EnoughLabel, have >= itemAR.Amount());
    hud_show::Show(LackingLabel, have < itemAR.Amount());
}

} // namespace game
