#pragma once
// The sell-count toggle on a slot of the scavenger's window. Switching the
// slot's toggle on offers the slot's item: a plus and a minus button appear
// and set how many units are offered (the item's stack size, shown as the
// slot's amount); switching it off hides them and puts the count back to 1.
// It keeps the offer's value, count x the item's per-unit price (its
// scavenger price stat), for the window to read and sell.
//
// The window shows copies of the player's items, so writing the shown stack
// never changes what the player holds.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace game {
class InventoryItemBase;
class StatDecorator;
}

namespace game::inventory {

class ItemCollectionSlot;
class ScavengerWindow;

class ItemScavenger : public platform::Behaviour {
    HF_TYPE_BODY(ItemScavenger)
public:
    static constexpr const char* kWindowObject = "ScavengerWindow";
    // The scavenger price stat of the items he buys.
    static constexpr std::int32_t kValueStat = 907;

    platform::WeakRef<platform::Button> plusButton;
    platform::WeakRef<platform::Button> minusButton;

    // The per-unit value: the first price stat among an item's stats, 0 without one.
    static float UnitValue(const std::vector<StatDecorator>& stats);

    float Value() const { return value_; }
    // The offered item (a copy) while the toggle is on, else null.
    InventoryItemBase* Offered() const;
    ScavengerWindow* Window() const { return window_.Get(); }

    // One more unit offered, up to the item's maximum stack and to what the
    // player holds of it.
    void Plus();
    // One fewer; at 2 or 1 the slot is deselected instead.
    void Minus();
    // Offers as many units of a priced item as Plus could reach; nothing for an
    // empty slot or an item without a price.
    void OfferAll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool on);
    void Select(InventoryItemBase& item);
    void Deselect(InventoryItemBase& item);
    void ShowCount(InventoryItemBase& item);
    void BindButtons(bool bind);
    InventoryItemBase* Item() const;
    std::uint32_t Limit(const InventoryItemBase& item) const;

    platform::WeakRef<ScavengerWindow> window_;
    platform::WeakRef<platform::Toggle> toggle_;
    platform::WeakRef<ItemCollectionSlot> slot_;
    float value_ = 0.0f;
};
HF_TYPE(ItemScavenger, "Survival.Inventory.UI.ItemScavenger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemScavenger, plusButton, minusButton)

}  // namespace game::inventory
