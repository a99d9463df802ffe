/*
 * Turns a slot's toggle into an offer of some units of the item copy shown there. The count lives
 * in the copy's own stack size: Plus, Minus and OfferAll write it, and ShowCount then brings the
 * slot's text and value_ in line with it. Switching the toggle runs Select or Deselect, which also
 * show or hide the two buttons. Start has to find the toggle and the slot first, since without
 * them the other methods find no item to work on.
 */
#include "screens/inventory/scavenger/ItemScavenger.h"

#include <algorithm>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game::inventory {

float ItemScavenger::UnitValue(const std::vector<StatDecorator>& stats) {
    for (const StatDecorator& stat : stats)
        if (stat.StatDefinition && stat.StatDefinition->ID == kValueStat) return stat.floatValue();
    return 0.0f;
}

void ItemScavenger::Start() {
    if (platform::GameObject* object = platform::GameObject::Find(kWindowObject))
        window_ = object->GetComponent<ScavengerWindow>();
    if (auto* toggle = GetComponent<platform::Toggle>()) {
        // Several slots may be offered at once: the bag's selection group would allow one.
        toggle->SetGroup(nullptr);
        toggle->onValueChanged.AddListener(platform::Delegate<void(bool)>(this, &ItemScavenger::OnToggleChanged));
        toggle_ = toggle;
    }
    slot_ = GetComponent<ItemCollectionSlot>();
}

// The toggle and the buttons are separate components that may outlive this one, so both sets of
// listeners are taken out here.
void ItemScavenger::OnDestroy() {
    BindButtons(false);
    if (platform::Toggle* toggle = toggle_.Get())
        toggle->onValueChanged.RemoveListener(platform::Delegate<void(bool)>(this, &ItemScavenger::OnToggleChanged));
}

InventoryItemBase* ItemScavenger::Offered() const {
    const platform::Toggle* toggle = toggle_.Get();
    return toggle && toggle->IsOn() ? Item() : nullptr;
}

InventoryItemBase* ItemScavenger::Item() const {
    const ItemCollectionSlot* slot = slot_.Get();
    return slot ? slot->item() : nullptr;
}

void ItemScavenger::OnToggleChanged(bool on) {
    InventoryItemBase* item = Item();
    if (!toggle_.Get() || !item) return;
    if (on)
        Select(*item);
    else
        Deselect(*item);
}

// The count starts from the stack the copy already has: a copy made from a stack of 5 offers 5 at
// once, not 1.
void ItemScavenger::Select(InventoryItemBase& item) {
    BindButtons(true);
    ShowCount(item);
}

void ItemScavenger::Deselect(InventoryItemBase& item) {
    BindButtons(false);
    item.CurrentStackSize(1);
    if (ItemCollectionSlot* slot = slot_.Get())
        if (platform::Text* text = slot->amountText.Get()) text->SetText("");
    value_ = 0.0f;
}

void ItemScavenger::ShowCount(InventoryItemBase& item) {
    if (ItemCollectionSlot* slot = slot_.Get())
        if (platform::Text* text = slot->amountText.Get()) text->SetText(std::to_string(item.CurrentStackSize()));
    // The value stays unrounded, so 3 units at 2.5 keep 7.5; the window rounds down only after
    // adding up its offers.
    value_ = static_cast<float>(item.CurrentStackSize()) * UnitValue(item.ItemStats());
}

// With a full stack of 20 and 7 held the limit is 7; with no window found, the full stack alone
// decides.
std::uint32_t ItemScavenger::Limit(const InventoryItemBase& item) const {
    // The shown item is a copy: an offer stops at what the player holds as well as at a full stack.
    std::uint32_t limit = item.MaxStackSize();
    if (const ScavengerWindow* window = window_.Get()) limit = std::min(limit, window->HeldCount(item.ID()));
    return limit;
}

void ItemScavenger::Plus() {
    InventoryItemBase* item = Item();
    if (!item) return;
    if (item->CurrentStackSize() < Limit(*item)) item->CurrentStackSize(item->CurrentStackSize() + 1);
    ShowCount(*item);
}

void ItemScavenger::OfferAll() {
    InventoryItemBase* item = Item();
    platform::Toggle* toggle = toggle_.Get();
    if (!item || !toggle || UnitValue(item->ItemStats()) <= 0.0f) return;
    const std::uint32_t limit = Limit(*item);
    if (limit == 0) return;
    // The count is written before the toggle goes on, because Select shows whatever the stack
    // holds then. A toggle that is already on has no change to report, so ShowCount is called
    // directly.
    item->CurrentStackSize(limit);
    if (toggle->IsOn())
        ShowCount(*item);
    else
        toggle->SetIsOn(true);
}

void ItemScavenger::Minus() {
    InventoryItemBase* item = Item();
    if (!item) return;
    // From 3 the count falls to 2, and the next press ends the offer. Returning here also keeps
    // the unsigned subtraction below from wrapping at 0.
    if (item->CurrentStackSize() <= 2) {
        Deselect(*item);
        if (platform::Toggle* toggle = toggle_.Get()) toggle->SetIsOn(false);
        return;
    }
    item->CurrentStackSize(item->CurrentStackSize() - 1);
    ShowCount(*item);
}

void ItemScavenger::BindButtons(bool bind) {
    const platform::Delegate<void()> plus(this, &ItemScavenger::Plus);
    const platform::Delegate<void()> minus(this, &ItemScavenger::Minus);
    for (auto [button, listener] : {std::pair{plusButton.Get(), plus}, std::pair{minusButton.Get(), minus}}) {
        if (!button) continue;
        // Removing first keeps one listener per button however often the slot is selected; a
        // second one would make a single click count twice.
        button->onClick.RemoveListener(listener);
        if (bind) button->onClick.AddListener(listener);
        button->GetGameObject().SetActive(bind);
    }
}

}  // namespace game::inventory
