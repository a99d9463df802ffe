#pragma once
// The inventory screens' settings asset: input bindings of the slot views,
// tap timings, switches of the drop and unstack flows, and the layers and
// pick-up switches of the items model. A fresh asset holds the defaults below;
// the shipped one is content/resources/InventorySettingsDatabase.asset.json.
// Readers go through InventorySettingsManager at the moment of use.

#include <cstdint>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/InventoryActionInput.h"

namespace game::inventory {

class InventorySettingsDatabase : public platform::DataAsset {
    HF_TYPE_BODY(InventorySettingsDatabase)
public:
    // Asset references kept as resource paths; no screen of this folder reads them.
    std::string normalIconMaterial;
    std::string unavailableIconMaterial;
    // Growth of a slot's screen rectangle for the pointer-up hit test, in pixels.
    platform::Vector2 slotPadding{0, 0};
    std::string defaultSlotPrefab;
    std::string collectionSorter;
    std::int32_t equipmentLayer = 25;
    std::int32_t droppedItemLayer = 26;
    bool useContextMenu = false;
    bool confirmDrop = true;
    bool unstackWithAmountDialog = true;
    std::string itemDropHandler;
    std::string itemTriggerCursor;
    bool itemTriggerUseOnClick = true;
    platform::KeyCode itemTriggerUseKey = platform::KeyCode::None;
    bool pickupCurrencyOnCollision = false;
    bool pickupAllOnCollision = false;
    std::string itemTriggerUseSprite;
    bool unstackOnPointerUp = true;
    bool unstackOnDrag = true;
    InventoryActionInput unstackInput{PointerButton::Right, EventType::OnPointerUp, platform::KeyCode::LeftShift,
                                      MobileUIAction::None};
    InventoryActionInput useInput{PointerButton::Right, EventType::OnPointerUp, platform::KeyCode::None,
                                  MobileUIAction::None};
    InventoryActionInput contextMenuInput{PointerButton::Left, EventType::OnPointerUp, platform::KeyCode::None,
                                          MobileUIAction::None};
    // Seconds.
    float longTapTime = 0.3f;
    float doubleTapTime = 0.4f;

    // Lets the asset database load "Tessary.Inventory.InventorySettingsDatabase"
    // files. Every field is optional; an input is {"eventType", "button",
    // "keyCode" (a key name such as "LeftShift", or "None"),
    // "mobileActionOnAllPlatforms", "mobileAction"} with the enums' numbers.
    static void RegisterAssetType();
};
HF_TYPE(InventorySettingsDatabase, "Tessary.Inventory.InventorySettingsDatabase", HF_BASES(platform::DataAsset))

}  // namespace game::inventory
