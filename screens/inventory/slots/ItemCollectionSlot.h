#pragma once
// The game's slot view. Over the interactive slot it adds a selection toggle
// in the toggle group of the scene's "Inventory" object (the bag window's
// action bar works on the selected slot), a use that depends on the open game
// window (GameSlotUse), durability and condition bars, the amount shown for every stack but
// one of exactly 1, partial merges onto a stack below its maximum, and the
// routing of a drop by the open window (SlotDropRouter). An empty slot shows
// its own empty sprite; a held item's rarity picks the slot's background from
// the slot's background sprites by name.
//
// A tap that matches the unstack input is swallowed (the game splits stacks
// through its dialog); a use tap on a skill-bar item that is no consumable is
// refused. While the slot is selected, food and medicine keep the cooldown
// they show; anything else repaints it as every slot does.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"

namespace platform {
class GameObject;
class Slider;
class Toggle;
class ToggleGroup;
}

namespace game::inventory {

class ItemCollectionSlot : public ItemCollectionSlotUI {
    HF_TYPE_BODY(ItemCollectionSlot)
public:
    static constexpr const char* kInventoryObject = "Inventory";

    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::Slider> durabilityBar;
    // 0-100: the held item's condition, shown only while it is not 0.
    platform::WeakRef<platform::Slider> conditionBar;
    // Hide the durability bar of an item without durability.
    bool hideDurabilityWhenZero = true;
    // Shown only while the slot shows no item.
    platform::WeakRef<platform::GameObject> emptyMark;
    // The icon of an empty slot (hidden without one, or with hideIconWhenEmpty).
    platform::Sprite* emptySprite = nullptr;
    // Background sprites by name: a held item's rarity background names one.
    std::vector<platform::Sprite*> rarityBackgroundCatalog;

    // The name of the slot's collection, as the routing compares it.
    std::string CollectionName() const;
    bool IsSelected() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Repaint() override;
    // A shown definition (a ghost or a preview) carries no wear of its own.
    void Repaint(const IItemBase* definition, std::uint32_t count) override;
    void TriggerUse() override;
    // The bag window's use button.
    void UseFromWindow();
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    bool CheckMobileInput(MobileUIAction tap, EventType eventUsed, const platform::PointerEventData& eventData) override;
    void RepaintCooldown() override;

    // The toggle group of the scene's "Inventory" object, or null.
    static platform::ToggleGroup* InventoryGroup();

protected:
    void EndDrop(const UIDragModel& model, platform::PointerEventData& eventData) override;
    bool SwapOrMergeSlots(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to,
                          std::uint32_t toSlot) override;

private:
    void OnSelectionChanged(bool on);
    void Deselect();
    void OwnUse();
    void ShowRarityBackground(const InventoryItemBase& held);
};
HF_TYPE(ItemCollectionSlot, "Survival.Inventory.UI.ItemCollectionSlot", HF_BASES(ItemCollectionSlotUI), .module = "Game")
HF_RECORD_DERIVED(ItemCollectionSlot, ItemCollectionSlotUI, toggle, durabilityBar, conditionBar, hideDurabilityWhenZero, emptyMark,
                  emptySprite, rarityBackgroundCatalog)

}  // namespace game::inventory
