#include "game/loot/HackLootModel.h"

#include "game/items/InventoryManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootContainerView.h"

namespace game {

bool HackLootModel::Hack(BoxTrigger& container, HackLootContainerView& view) {
    InventoryManager* manager = InventoryManager::Current();
    if (container.HackPrice < 1) return false;  // open already: nothing to pay
    const auto price = static_cast<float>(container.HackPrice);
    if (!manager || manager->GetCurrencyCount(kGoldCurrency, false) < price) {
        if (openShop) openShop("Coins");
        return false;
    }
    if (!manager->RemoveCurrency(kGoldCurrency, price)) return false;
    container.HackPrice = -1;
    view.Bind(&container);
    return true;
}

}  // namespace game
