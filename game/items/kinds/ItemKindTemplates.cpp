/*
 * Hands the item assets one default-built object for each of four logic types, passing ownership
 * along with it.
 */
#include "game/items/kinds/ItemKindTemplates.h"

#include <memory>

#include "game/items/catalogue/ItemAssets.h"
#include "game/items/kinds/ConsumableInventoryItem.h"
#include "game/items/kinds/CurrencyInventoryItem.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/kinds/ItemPouchInventoryItem.h"

namespace game {

void InstallItemKindTemplates(ItemAssets& assets) {
    // Each line ties a logic type to its class, so a new kind needs a line here. The objects are
    // given no definition at this point.
    assets.SetTemplate(ItemTypeLogic::Consumable, std::make_unique<ConsumableInventoryItem>());
    assets.SetTemplate(ItemTypeLogic::Currency, std::make_unique<CurrencyInventoryItem>());
    assets.SetTemplate(ItemTypeLogic::Equipment, std::make_unique<EquippableInventoryItem>());
    assets.SetTemplate(ItemTypeLogic::Pouch, std::make_unique<ItemPouchInventoryItem>());
}

}  // namespace game
