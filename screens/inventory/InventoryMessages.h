#pragma once
// The inventory layer's notice and dialog texts as a data asset: the items
// model's message table (LangDatabase) with the values the asset gives. The
// inventory HUD hands the shipped asset
// (content/resources/InventoryMessages.asset.json) to the item world when it
// wakes, so every notice and dialog reads the asset's keys.

#include "game/items/catalogue/LangDatabase.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game::inventory {

class InventoryMessages : public platform::DataAsset {
    HF_TYPE_BODY(InventoryMessages)
public:
    LangDatabase messages;

    // Lets the asset database load "Tessary.Inventory.InventoryMessages" files;
    // the fields are LangDatabase::Apply's. An entry it does not know is logged
    // as an error naming it.
    static void RegisterAssetType();
};
HF_TYPE(InventoryMessages, "Tessary.Inventory.InventoryMessages", HF_BASES(platform::DataAsset))

}  // namespace game::inventory
