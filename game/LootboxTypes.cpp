/*
 * Enters the loot box classes in the type registry, the component registry and the list of saved
 * data, one function for each.
 */
#include "game/LootboxTypes.h"

#include "framework/state/SavedDataType.h"
#include "game/core/RegisterAll.h"
#include "game/loot/lootbox/LootboxAssetController.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/loot/lootbox/LootboxItemView.h"
#include "game/loot/lootbox/LootboxModel.h"
#include "game/monetisation/shop/LootboxPurchaseController.h"
#include "platform/codec/JsonRecord.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

// Stands outside the namespace, hence the full name of the type.
HF_JSON_INSTANTIATE(game::LootboxData);

namespace game {

// LootboxData is plain saved data, so it is listed here and in RegisterLootboxDataTypes but not
// among the components; the other five classes are in both lists.
void RegisterLootboxTypes(platform::TypeRegistry& registry) {
    RegisterAll<LootboxData, LootboxModel, LootboxController, LootboxPurchaseController, LootboxAssetController,
                LootboxItemView>(registry);
}

void RegisterLootboxComponents() {
    RegisterAllComponents<LootboxModel, LootboxController, LootboxPurchaseController, LootboxAssetController,
                          LootboxItemView>();
}

void RegisterLootboxDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<LootboxData>(); }

} // namespace game
