/*
 * Adds selection, wear bars and window-dependent use and drop to the interactive slot. Awake joins
 * the toggle to the shared group and listens to it; a selection change, or a repaint of the
 * selected slot, refreshes the bag window's action bar. Uses go through GameSlotUse, which gets
 * the base use as a callback and reports whether the slot was emptied or needs a repaint. Drops go
 * through SlotDropRouter only while a routing window is open; otherwise they take the base path,
 * which comes back to SwapOrMergeSlots here.
 */
#include "screens/inventory/slots/ItemCollectionSlot.h"

#include <algorithm>

#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "screens/inventory/slots/SlotStackMerge.h"

namespace game::inventory {

// Looks the object up by name at each call and gives null when the scene has no such object or it
// carries no toggle group.
platform::ToggleGroup* ItemCollectionSlot::InventoryGroup() {
    platform::GameObject* inventory = platform::GameObject::Find(kInventoryObject);
    return inventory ? inventory->GetComponent<platform::ToggleGroup>() : nullptr;
}

std::string ItemCollectionSlot::CollectionName() const {
    return itemCollection() ? itemCollection()->collectionName : std::string();
}

bool ItemCollectionSlot::IsSelected() const {
    const platform::Toggle* own = toggle.Get();
    return own && own->IsOn();
}

void ItemCollectionSlot::Awake() {
    ItemCollectionSlotUI::Awake();
    // A toggle that is already wired wins; otherwise one on the slot's own object is taken.
    if (!toggle) toggle = GetGameObject().GetComponent<platform::Toggle>();
    if (platform::Toggle* own = toggle.Get()) {
        if (platform::ToggleGroup* group = InventoryGroup()) own->SetGroup(group);
        // Turned off without notifying and before the listener is added, so this reset does not
        // refresh the action bar.
        own->SetIsOnWithoutNotify(false);
        // An empty slot cannot be selected. Repaint unlocks the toggle once an item is there.
        own->SetInteractable(item() != nullptr);
        own->onValueChanged.AddListener(platform::SceneEvent<bool>::Listener(this, &ItemCollectionSlot::OnSelectionChanged));
    }
}

// Clears the whole group and not just this slot: enabling one slot drops the selection of
// whichever slot had it.
void ItemCollectionSlot::OnEnable() {
    ItemCollectionSlotUI::OnEnable();
    if (platform::Toggle* own = toggle.Get())
        if (platform::ToggleGroup* group = own->Group()) group->SetAllTogglesOff();
}

// Removes the listener Awake added, so a toggle that outlives the slot does not call it.
void ItemCollectionSlot::OnDestroy() {
    if (platform::Toggle* own = toggle.Get())
        own->onValueChanged.RemoveListener(platform::SceneEvent<bool>::Listener(this, &ItemCollectionSlot::OnSelectionChanged));
}

// Runs for turning on and off alike, since the action bar has to follow both.
void ItemCollectionSlot::OnSelectionChanged(bool) {
    if (InventoryWindow* window = InventoryWindow::Instance()) window->UpdateActionBar();
}

// For a slot whose item is gone. Turning off a selected toggle notifies the listener, so the
// action bar follows, and the toggle then stays locked until Repaint finds an item.
void ItemCollectionSlot::Deselect() {
    if (platform::Toggle* own = toggle.Get()) {
        own->SetIsOn(false);
        own->SetInteractable(false);
    }
}

// The base draws the item or the empty look first, and the steps after it override parts of that,
// so the order matters. For a stack of 1, for example, the base shows the amount and this hides it
// again.
void ItemCollectionSlot::Repaint() {
    ItemCollectionSlotUI::Repaint();
    const InventoryItemBase* held = item();
    if (held) {
        // A single item shows no amount; an empty stack shows its 0.
        SetActive(amountText.Get(), held->CurrentStackSize() != 1);
        ShowRarityBackground(*held);
    } else if (platform::Image* image = icon.Get()) {
        // Replaces the default sprite the base has just put back. Without an empty sprite the
        // image is hidden, where the base would leave it visible.
        image->sprite = emptySprite;
        SetActive(image, !hideIconWhenEmpty && emptySprite);
    }
    if (platform::Slider* bar = durabilityBar.Get()) {
        // An item without a durability stat has no maximum to show (not the
        // 100 its wear is counted against).
        const std::int32_t max = held ? std::max(held->DurabilityStatValue(), 0) : 0;
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(max);
        // CurrentDurability counts wear upwards while the bar shows what is left: a maximum of 80
        // with 30 worn gives 50, and a wear of 90 gives 0 and not -10.
        const std::int32_t wear = held ? held->CurrentDurability : 0;
        bar->SetValueWithoutNotify(static_cast<float>(std::max(max - wear, 0)));
        // A held item with a maximum of 0 shows an empty bar only when hideDurabilityWhenZero is
        // off; an empty slot shows none either way.
        SetActive(bar, held && (max != 0 || !hideDurabilityWhenZero));
    }
    if (platform::Slider* bar = conditionBar.Get()) {
        // Out-of-range values are pulled in: 130 draws a full bar, while -5 becomes 0 and hides
        // the bar as an empty slot does.
        const std::int32_t condition = held ? std::clamp(held->CurrentCondition, 0, 100) : 0;
        bar->minValue = 0;
        bar->maxValue = 100;
        bar->SetValueWithoutNotify(static_cast<float>(condition));
        SetActive(bar, condition != 0);
    }
    if (platform::GameObject* mark = emptyMark.Get()) mark->SetActive(!held || !icon);
    if (platform::Toggle* own = toggle.Get()) {
        // Repaint only unlocks the toggle; locking it is left to Awake and Deselect.
        if (held) own->SetInteractable(true);
        // The item of a selected slot can change without the toggle changing, so the listener
        // alone would leave the action bar stale.
        if (own->IsOn())
            if (InventoryWindow* window = InventoryWindow::Instance()) window->UpdateActionBar();
    }
}

void ItemCollectionSlot::Repaint(const IItemBase* definition, std::uint32_t count) {
    ItemCollectionSlotUI::Repaint(definition, count);
    if (conditionBar) {
        SetActive(conditionBar.Get(), false);
        SetActive(durabilityBar.Get(), false);
    }
}

// The first catalogue sprite whose name equals the rarity's background name wins, and null entries
// are skipped.
void ItemCollectionSlot::ShowRarityBackground(const InventoryItemBase& held) {
    platform::Image* background = backgroundImage.Get();
    if (!background) return;
    const ItemRarityConfig* rarity = held.RarityConfig();
    const auto found =
        rarity ? std::find_if(rarityBackgroundCatalog.begin(), rarityBackgroundCatalog.end(),
                              [&](const platform::Sprite* sprite) { return sprite && sprite->Name() == rarity->Background; })
               : rarityBackgroundCatalog.end();
    // An item of no known rarity shows no background (not the last item's).
    if (found != rarityBackgroundCatalog.end()) background->sprite = *found;
    // The base's empty look switches the background off, so a match has to switch it on again.
    SetActive(background, found != rarityBackgroundCatalog.end());
}

// Names the base version outright. A callback that called TriggerUse would come back to the
// override below and never reach the base use.
void ItemCollectionSlot::OwnUse() { ItemCollectionSlotUI::TriggerUse(); }

void ItemCollectionSlot::TriggerUse() {
    ItemCollectionBase* collection = itemCollection();
    if (!collection || !item()) return;
    const GameSlotUse::Outcome outcome =
        GameSlotUse::TriggerUse(GameWindows::Current(), *collection, index(), [this] { OwnUse(); });
    // Deselect comes before the repaint: it locks the toggle, and Repaint unlocks it if the slot
    // holds an item again. The other way round, a refilled slot would stay locked.
    if (outcome.slotEmptied) Deselect();
    if (outcome.repaint) Repaint();
}

bool ItemCollectionSlot::CheckMobileInput(MobileUIAction tap, EventType eventUsed,
                                          const platform::PointerEventData& eventData) {
    const InventorySettingsDatabase& settings = InventorySettingsManager::Current();
    // Tested before the use input, so a tap that matches both is swallowed and uses nothing.
    if (settings.unstackInput.Matches(tap, eventUsed, &eventData)) return true;
    if (settings.useInput.Matches(tap, eventUsed, &eventData)) {
        const InventoryItemBase* held = item();
        // False leaves the tap unconsumed, so OnPointerDown goes on with its further checks.
        if (held && CollectionName() == "Skillbar" && held->TypeLogic() != ItemTypeLogic::Consumable) return false;
        TriggerUse();
        return true;
    }
    if (settings.contextMenuInput.Matches(tap, eventUsed, &eventData) && settings.useContextMenu) {
        TriggerContextMenu();
        return true;
    }
    return false;
}

void ItemCollectionSlot::RepaintCooldown() {
    // Returning early skips the base call, which hides the cooldown bar; that is how these
    // categories keep what they show.
    if (IsSelected()) {
        if (const InventoryItemBase* held = item()) {
            switch (held->ItemNameCategory()) {
                case ItemNameCategory::Food:
                case ItemNameCategory::CookedFood:
                case ItemNameCategory::CollectiveFood:
                case ItemNameCategory::Heal: return;
                default: break;
            }
        }
    }
    ItemCollectionSlotUI::RepaintCooldown();
}

// Takes the same path as TriggerUse but repaints whatever the outcome says.
void ItemCollectionSlot::UseFromWindow() {
    ItemCollectionBase* collection = itemCollection();
    if (!collection || !item()) return;
    const GameSlotUse::Outcome outcome =
        GameSlotUse::UseFromWindow(GameWindows::Current(), *collection, index(), [this] { OwnUse(); });
    if (outcome.slotEmptied) Deselect();
    Repaint();
}

void ItemCollectionSlot::OnBeginDrag(platform::PointerEventData& eventData) {
    GameWindows& windows = GameWindows::Current();
    if (InventoryItemBase* held = item()) {
        if (IWorkbenchWindow* workbench = windows.VisibleWorkbench()) workbench->RemoveItem(*held);
        if (IMechanismWindow* mechanism = windows.VisibleMechanism()) mechanism->HighlightRequiredSlots(*held);
    }
    if (platform::Toggle* own = toggle.Get()) own->SetIsOn(false);
    // The dragged copy is made from the slot as it stands: without its
    // background, amount and bar, and with the icon a little see-through.
    platform::Image* background = backgroundImage.Get();
    platform::Slider* bar = durabilityBar.Get();
    platform::Slider* condition = conditionBar.Get();
    platform::Text* amount = amountText.Get();
    // What was visible is noted before it is hidden, so the slot gets back exactly that: a stack
    // of 1, whose amount was hidden, does not gain a number.
    const bool backgroundOn = background && background->Enabled();
    const bool barShown = bar && bar->GetGameObject().ActiveSelf();
    const bool conditionShown = condition && condition->GetGameObject().ActiveSelf();
    const bool amountShown = amount && amount->GetGameObject().ActiveSelf();
    if (background) background->SetEnabled(false);
    SetActive(bar, false);
    SetActive(condition, false);
    SetActive(amount, false);
    if (platform::Image* image = icon.Get()) image->SetColor({1, 1, 1, 0.9f});
    // The hidden parts come back right after this call, so the copy has to be made within it.
    ItemCollectionSlotUI::OnBeginDrag(eventData);
    if (background) background->SetEnabled(backgroundOn);
    SetActive(bar, barShown);
    SetActive(condition, conditionShown);
    SetActive(amount, amountShown);
}

// The base's EndDrop calls this for a drop on a slot. It goes through SlotStackMerge in place of
// the collection's own SwapOrMerge, which is what allows partial merges.
bool ItemCollectionSlot::SwapOrMergeSlots(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to,
                                          std::uint32_t toSlot) {
    return SlotStackMerge::SwapOrMerge(from, fromSlot, to, toSlot, true);
}

void ItemCollectionSlot::EndDrop(const UIDragModel& model, platform::PointerEventData& eventData) {
    GameWindows& windows = GameWindows::Current();
    const DropWindow window = SlotDropRouter::RoutingWindow(windows);
    // With no routing window the base drop does everything, and the clean-up at the end is not
    // reached.
    if (window == DropWindow::None) {
        ItemCollectionSlotUI::EndDrop(model, eventData);
        return;
    }
    ItemCollectionBase* from = model.startItemCollection;
    ItemCollectionBase* to = model.endItemCollection;
    // A drop that names no usable pair of slots moves nothing but still reaches the clean-up
    // below. While a routing window is open, a release outside the slots therefore does not drop
    // the item into the world either.
    const bool valid = from && to && model.startIndex >= 0 && model.endIndex >= 0 &&
                       static_cast<std::uint32_t>(model.startIndex) < from->CollectionSize() &&
                       static_cast<std::uint32_t>(model.endIndex) < to->CollectionSize();
    if (valid) {
        const auto fromSlot = static_cast<std::uint32_t>(model.startIndex);
        const auto toSlot = static_cast<std::uint32_t>(model.endIndex);
        const DropAction action = SlotDropRouter::Route(window, SlotDropRouter::SideOf(*from, fromSlot, false),
                                                        SlotDropRouter::SideOf(*to, toSlot, false));
        // The callback is the ordinary base drop, handed over so that Apply can fall back on it.
        SlotDropRouter::Apply(action, windows, *from, fromSlot, *to, toSlot,
                              [&] { ItemCollectionSlotUI::EndDrop(model, eventData); });
    }
    // Takes back the highlights OnBeginDrag asked for, whether or not the item was moved.
    if (window == DropWindow::Mechanism)
        if (IMechanismWindow* mechanism = windows.VisibleMechanism()) mechanism->ClearHighlights();
    if (IWorkbenchWindow* workbench = windows.VisibleWorkbench()) workbench->ClearResults();
}

}  // namespace game::inventory
