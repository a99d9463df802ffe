/*
 * Turns pointer events into uses, splits, drops and drags for one slot. The pointer state is one
 * record shared by all slot views: entering sets the hovered slot, pressing copies it to the
 * pressed slot, and release or exit clears that. CheckMobileInput is asked first, and only an
 * unconsumed press or release goes on to the context menu, split or use. A finished drag looks for
 * the slot under the pointer and passes through the virtual EndDrop and SwapOrMergeSlots, where
 * subclasses change what a drop does. Long taps have no event of their own; the repeating
 * CustomUpdate finds them.
 */
#include "screens/inventory/slots/ItemCollectionSlotUI.h"

#include "game/crafting/description/ItemDescriptionController.h"

#include "framework/events/EventManager.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/TessaryLogger.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/EngineOwned.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/windows/InventoryContextMenu.h"
#include "screens/inventory/drag/UIPointer.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {
namespace {

// One press at a time across every slot view.
struct PressRecords {
    // Held weakly, as a view can be destroyed while it is hovered or pressed; it then reads as
    // null.
    platform::WeakRef<ItemCollectionSlotUI> hoveringSlot;
    platform::WeakRef<ItemCollectionSlotUI> pressedSlot;
    // 0 means that no press is recorded, which is why both tap tests rule it out first.
    float lastPointerDownTime = 0;
    // Compared with the current id, so that two quick presses on different items are no double
    // tap.
    std::uint32_t lastPointerDownItemId = 0;
    std::uint32_t currentPointerDownItemId = 0;
    // The recorded press has had its long tap.
    bool longTapFired = false;
};

PressRecords& Press() { return EngineOwned<PressRecords>(); }

const InventorySettingsDatabase& Settings() { return InventorySettingsManager::Current(); }

float Now() { return platform::Time::timeSinceLevelLoad(); }

// Collections are not scene objects here: the window that shows the slot
// stands for its collection, so that the dialog closes with that window. A
// slot in no window names the inventory canvas.
platform::Transform* CallerOf(const ItemCollectionSlotUI& slot) {
    if (auto* window = slot.GetGameObject().GetComponentInParent<windows::UIWindow>(true)) return &window->GetTransform();
    platform::Canvas* canvas = InventoryUIManager::Canvas();
    return canvas ? &canvas->GetTransform() : nullptr;
}

}  // namespace

ItemCollectionSlotUI* ItemCollectionSlotUI::HoveringSlot() { return Press().hoveringSlot.Get(); }
ItemCollectionSlotUI* ItemCollectionSlotUI::PressedSlot() { return Press().pressedSlot.Get(); }
float ItemCollectionSlotUI::LastPointerDownTime() { return Press().lastPointerDownTime; }
std::uint32_t ItemCollectionSlotUI::LastPointerDownItemId() { return Press().lastPointerDownItemId; }
std::uint32_t ItemCollectionSlotUI::CurrentPointerDownItemId() { return Press().currentPointerDownItemId; }

// Looks at the time alone; CustomUpdate checks that the slot is still pressed. With a longTapTime
// of 0.5, a press recorded at 10.0 has elapsed at 10.6 but not at 10.4.
bool ItemCollectionSlotUI::LongTapElapsed() {
    const PressRecords& press = Press();
    return !platform::Approximately(press.lastPointerDownTime, 0) &&
           Now() - Settings().longTapTime > press.lastPointerDownTime;
}

// Pairs the current press with the last recorded one. With a doubleTapTime of 0.3 and a press
// recorded at 10.0, one at 10.2 on the same item id counts and one at 10.4 does not. Equal times
// are ruled out, so a press is never paired with itself.
bool ItemCollectionSlotUI::IsDoubleTap() {
    const PressRecords& press = Press();
    const float now = Now();
    return !platform::Approximately(press.lastPointerDownTime, 0) &&
           now < press.lastPointerDownTime + Settings().doubleTapTime &&
           !platform::Approximately(now, press.lastPointerDownTime) &&
           press.lastPointerDownItemId == press.currentPointerDownItemId;
}

platform::Rect ItemCollectionSlotUI::screenSpaceRect() const {
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    const platform::Vector2 padding = Settings().slotPadding;
    const platform::Vector3 position = GetTransform().Position();
    const platform::Rect local = rect ? rect->rect() : platform::Rect();
    // The padding is spread evenly over both sides: a padding of 10 moves the near edge out by 5
    // and adds 10 to the size.
    return {position.x + local.x - padding.x / 2, position.y + local.y - padding.y / 2, local.width + padding.x,
            local.height + padding.y};
}

void ItemCollectionSlotUI::Awake() {
    // ShowEmpty puts this sprite back, so it has to be read before a repaint overwrites the image.
    if (platform::Image* image = icon.Get()) defaultIconSprite = image->sprite;
    // Times count from the level load, so a press time kept from an earlier level would mean
    // nothing on the new clock. With 0, both tap tests fail until the next press is recorded.
    Press().lastPointerDownTime = 0;
}

// Ticks once at once and then at a fixed interval. The tick also detects long taps, so a view with
// useCustomUpdate off has none.
void ItemCollectionSlotUI::OnEnable() {
    if (!useCustomUpdate) return;
    CustomUpdate();
    InvokeRepeating(&ItemCollectionSlotUI::CustomUpdate, kTickSeconds, kTickSeconds);
}

void ItemCollectionSlotUI::OnDisable() {
    CancelInvoke();
    PressRecords& press = Press();
    // Only records that name this view are cleared, since the pointer may already be on another
    // slot.
    if (press.hoveringSlot.Get() == this) press.hoveringSlot = nullptr;
    if (press.pressedSlot.Get() == this) press.pressedSlot = nullptr;
    // A view that goes while its item is on the cursor ends the drag; the model is dropped.
    if (InventoryUIDragUtility::IsDragging() && CanDrag()) {
        platform::PointerEventData fresh;
        InventoryUIDragUtility::OnEndDrag(fresh);
    }
}

void ItemCollectionSlotUI::CustomUpdate() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    RepaintCooldown();
    PressRecords& press = Press();
    // The time test stays true on later ticks while the slot is held, so the flag limits a
    // recorded press to one long tap. A drag also starts with a held press and must not turn into
    // a long tap.
    if (press.pressedSlot.Get() == this && !press.longTapFired && !InventoryUIDragUtility::IsDragging() &&
        LongTapElapsed()) {
        press.longTapFired = true;
        // A tick has no pointer event to pass on, so a blank one stands in, with EventType::All in
        // place of a press or release.
        platform::PointerEventData fresh;
        OnLongTap(fresh, EventType::All);
    }
}

bool ItemCollectionSlotUI::CanDrag() const {
    return itemCollection() && item() && itemCollection()->canDragItems;
}

void ItemCollectionSlotUI::OnBeginDrag(platform::PointerEventData& eventData) {
    if (CanDrag()) InventoryUIDragUtility::OnBeginDrag(*this, eventData);
}

void ItemCollectionSlotUI::OnDrag(platform::PointerEventData& eventData) {
    if (CanDrag()) InventoryUIDragUtility::OnDrag(eventData);
}

void ItemCollectionSlotUI::OnEndDrag(platform::PointerEventData& eventData) {
    if (!CanDrag()) return;
    UIDragModel* found = InventoryUIDragUtility::OnEndDrag(eventData);
    if (!found) return;
    // A copy, so that filling in the end slot leaves the drag utility's own model untouched.
    UIDragModel model = *found;
    if (platform::Canvas* canvas = InventoryUIManager::Canvas()) {
        const platform::Vector3 pointer = UIPointer::GetPointerPosition();
        // The first hit that carries a slot view becomes the target, and hits without one are
        // skipped. If none has a view, the model keeps the end it came with.
        for (const platform::RaycastResult& hit : windows::UIUtility::RaycastCanvas(*canvas, {pointer.x, pointer.y})) {
            platform::GameObject* object = hit.gameObject.Get();
            auto* view = object ? object->GetComponent<ItemCollectionSlotUIBase>() : nullptr;
            if (!view) continue;
            model.endItemCollection = view->itemCollection();
            model.endIndex = static_cast<std::int32_t>(view->index());
            break;
        }
    }
    EndDrop(model, eventData);
}

// On a slot, the drop splits, or swaps and merges. Elsewhere a reference is taken out of its slot,
// while an item the collection holds itself goes to TriggerDrop. A start slot that is missing or
// out of range ends it before anything is changed.
void ItemCollectionSlotUI::EndDrop(const UIDragModel& model, platform::PointerEventData& eventData) {
    ItemCollectionBase* start = model.startItemCollection;
    if (!start || model.startIndex < 0 || static_cast<std::uint32_t>(model.startIndex) >= start->CollectionSize()) return;
    const auto startIndex = static_cast<std::uint32_t>(model.startIndex);
    if (model.EndedOnSlot()) {
        ItemCollectionBase& end = *model.endItemCollection;
        if (model.endIndex < 0 || static_cast<std::uint32_t>(model.endIndex) >= end.CollectionSize()) return;
        const auto endIndex = static_cast<std::uint32_t>(model.endIndex);
        const InventorySettingsDatabase& settings = Settings();
        // A split needs a target that holds its items itself and allows unstacking, as well as the
        // matching input. If one of these is missing, the drop becomes a swap or merge.
        if (settings.unstackOnDrag && !end.useReferences && end.canUnstackItems &&
            settings.unstackInput.Matches(&eventData, EventType::All)) {
            TriggerUnstack(&end, model.endIndex);
        } else {
            SwapOrMergeSlots(*start, startIndex, end, endIndex);
        }
        return;
    }
    // A reference only points at an item kept elsewhere, so clearing the slot is enough and the
    // item itself is not dropped.
    if (start->useReferences) {
        start->SetItem(startIndex, nullptr, true);
        start->Item(startIndex).Repaint();
    } else if (!windows::UIUtility::IsPointerOverUI()) {
        TriggerDrop(true);
    }
}

bool ItemCollectionSlotUI::SwapOrMergeSlots(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to,
                                            std::uint32_t toSlot) {
    return from.SwapOrMerge(fromSlot, to, toSlot, true);
}

void ItemCollectionSlotUI::OnPointerDown(platform::PointerEventData& eventData) {
    PressRecords& press = Press();
    // Set before the tap tests, because IsDoubleTap compares it with the id of the last recorded
    // press.
    if (item()) press.currentPointerDownItemId = item()->ID();
    // The pressed slot is taken from the hovered one, so a press without an earlier OnPointerEnter
    // is ignored.
    press.pressedSlot = press.hoveringSlot;
    if (!press.pressedSlot) return;
    if (OnTap(eventData, EventType::OnPointerDown)) return;
    // The press ends here whether or not the double tap was handled, and it is not recorded as a
    // new first press.
    if (IsDoubleTap()) {
        OnDoubleTap(eventData, EventType::OnPointerDown);
        return;
    }
    const InventorySettingsDatabase& settings = Settings();
    if (settings.useContextMenu && settings.contextMenuInput.Matches(&eventData, EventType::OnPointerDown) && item()) {
        TriggerContextMenu();
        return;
    }
    // Recorded last, because IsDoubleTap needs the values of the previous press. Written any
    // earlier, the recorded time would equal the current one and no double tap would be found. A
    // press consumed above leaves the record as it was.
    press.lastPointerDownTime = Now();
    press.lastPointerDownItemId = press.currentPointerDownItemId;
    press.longTapFired = false;
}

void ItemCollectionSlotUI::OnPointerUp(platform::PointerEventData& eventData) {
    PressRecords& press = Press();
    // OnPointerExit clears the pressed slot, so a press that left the slot ends here without using
    // anything.
    if (!press.pressedSlot) return;
    press.pressedSlot = nullptr;
    auto* canvas = GetGameObject().GetComponentInParent<platform::Canvas>();
    // screenSpaceRect is built from the transform's position, which matches pointer coordinates on
    // an overlay canvas; on other canvases this test is skipped.
    if (canvas && canvas->IsOverlay()) {
        const platform::Rect area = screenSpaceRect();
        const platform::Vector2 at = eventData.position;
        // The far edges are exclusive: a slot starting at 100 with a width of 50 takes a release
        // at 149 but not at 150.
        if (at.x < area.x || at.y < area.y || at.x >= area.x + area.width || at.y >= area.y + area.height) return;
    }
    if (OnTap(eventData, EventType::OnPointerUp)) return;
    const InventorySettingsDatabase& settings = Settings();
    if (settings.useContextMenu && settings.contextMenuInput.Matches(&eventData, EventType::OnPointerUp) && item()) {
        TriggerContextMenu();
        return;
    }
    // A release that finishes a drag belongs to OnEndDrag and must not use or split the item as
    // well.
    if (!item() || InventoryUIDragUtility::IsDragging()) return;
    ItemCollectionBase* collection = itemCollection();
    if (collection && !collection->useReferences && settings.unstackOnPointerUp && collection->canUnstackItems &&
        settings.unstackInput.Matches(&eventData, EventType::OnPointerUp)) {
        // -1 names no target slot, so the part split off stays in the item's own collection.
        TriggerUnstack(collection, -1);
        return;
    }
    if (settings.useInput.Matches(&eventData, EventType::OnPointerUp)) TriggerUse();
}

// The order decides when a tap matches several inputs: unstack, then use, then context menu. True
// means the tap is consumed, even where the action then does nothing, as with an unstack on a
// stack of 1.
bool ItemCollectionSlotUI::CheckMobileInput(MobileUIAction tap, EventType eventUsed,
                                            const platform::PointerEventData& eventData) {
    const InventorySettingsDatabase& settings = Settings();
    if (settings.unstackInput.Matches(tap, eventUsed, &eventData)) {
        TriggerUnstack(itemCollection(), -1);
    } else if (settings.useInput.Matches(tap, eventUsed, &eventData)) {
        TriggerUse();
    } else if (settings.contextMenuInput.Matches(tap, eventUsed, &eventData) && settings.useContextMenu) {
        TriggerContextMenu();
    } else {
        return false;
    }
    return true;
}

bool ItemCollectionSlotUI::OnTap(const platform::PointerEventData& eventData, EventType eventUsed) {
    return CheckMobileInput(MobileUIAction::SingleTap, eventUsed, eventData);
}

bool ItemCollectionSlotUI::OnDoubleTap(const platform::PointerEventData& eventData, EventType eventUsed) {
    return CheckMobileInput(MobileUIAction::DoubleTap, eventUsed, eventData);
}

bool ItemCollectionSlotUI::OnLongTap(const platform::PointerEventData& eventData, EventType eventUsed) {
    return CheckMobileInput(MobileUIAction::LongTap, eventUsed, eventData);
}

void ItemCollectionSlotUI::RepaintCooldown() { cooldownBar.HideAll(); }

void ItemCollectionSlotUI::OnPointerEnter(platform::PointerEventData&) { Press().hoveringSlot = this; }

void ItemCollectionSlotUI::OnPointerExit(platform::PointerEventData&) {
    PressRecords& press = Press();
    // Leaving the slot cancels the press, so coming back and releasing does nothing.
    press.pressedSlot = nullptr;
    // Another slot's enter may arrive before this exit; the record then already names that slot
    // and has to stay.
    if (press.hoveringSlot.Get() == this) press.hoveringSlot = nullptr;
}

// The bound item comes before a definition that is merely shown. A slot with neither leaves the
// description as it is.
void ItemCollectionSlotUI::OnPointerClick(platform::PointerEventData&) {
    ItemDescriptionController* description = ItemDescriptionController::Controller();
    if (!description) return;
    platform::RectTransform* at = GetGameObject().GetComponent<platform::RectTransform>();
    if (InventoryItemBase* held = item()) {
        description->ShowItem(held, at);
    } else if (const IItemBase* shown = GetShownDefinition()) {
        description->ShowItem(shown, at);
    }
}

void ItemCollectionSlotUI::Repaint() {
    if (InventoryItemBase* held = item()) {
        ShowItem(*held, held->CurrentStackSize());
        return;
    }
    ShowEmpty();
}

void ItemCollectionSlotUI::Repaint(const IItemBase* definition, std::uint32_t count) {
    ItemCollectionSlotUIBase::Repaint(definition, count);
    if (definition)
        ShowItem(*definition, count);
    else
        ShowEmpty();
}

// Draws bound items and bare definitions alike. The amount is shown for any count, 0 and 1
// included; subclasses hide it afterwards where they want to.
void ItemCollectionSlotUI::ShowItem(const IItemBase& shown, std::uint32_t count) {
    if (platform::Text* amount = amountText.Get()) {
        amount->SetText(std::to_string(count));
        SetActive(amount, true);
    }
    if (platform::Text* name = itemNameText.Get()) {
        name->SetText(shown.NameLocalize());
        SetActive(name, true);
    }
    if (platform::Image* image = icon.Get()) {
        // An item without an icon shows its name alone: a sprite-less image
        // would paint a plain white square over the slot.
        image->sprite = const_cast<platform::Sprite*>(shown.ItemIcon());
        SetActive(image, image->sprite != nullptr);
    }
}

void ItemCollectionSlotUI::ShowEmpty() {
    SetActive(amountText.Get(), false);
    SetActive(itemNameText.Get(), false);
    if (platform::Image* image = icon.Get()) {
        SetActive(image, !hideIconWhenEmpty);
        // Replaced even when the image is hidden, so the last item's icon cannot reappear when it
        // is shown again.
        image->sprite = defaultIconSprite;
    }
    SetActive(backgroundImage.Get(), false);
}

void ItemCollectionSlotUI::TriggerContextMenu() {
    InventoryItemBase* held = item();
    if (!held) return;
    // The context menu comes with its own window; without one there is nothing to open.
    InventoryContextMenu* menu = InventoryUIManager::ContextMenu();
    if (!menu) {
        general::TessaryLogger::LogVerbose("No context menu in this scene", this);
        return;
    }
    // The menu is shared between slots, so the options of the item it last served have to go
    // first.
    menu->ClearMenuOptions();
    for (ItemUsability& usability : held->GetUsabilities())
        menu->AddMenuOption(usability.actionName, *held, std::move(usability.useItemCallback));
    menu->Show();
}

// The split starts from where the item itself sits, its own collection and index, and not from
// this slot. Without a target collection, or with a negative index, the new stack stays in that
// collection.
void ItemCollectionSlotUI::Unstack(InventoryItemBase& target, ItemCollectionBase* toCollection, std::int32_t toIndex,
                                   std::uint32_t amount) {
    ItemCollectionBase* own = target.ItemCollection;
    if (!own) return;
    if (toIndex < 0 || !toCollection)
        own->UnstackSlot(target.ItemIndex, amount, true);
    else
        own->UnstackSlot(target.ItemIndex, *toCollection, static_cast<std::uint32_t>(toIndex), amount, true);
}

void ItemCollectionSlotUI::TriggerUnstack(ItemCollectionBase* toCollection, std::int32_t toIndex) {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    // A stack below 2 cannot be split, which also keeps both the halving and the dialog's range
    // below valid.
    if (!held || !collection || collection->useReferences || !collection->canUnstackItems ||
        held->CurrentStackSize() < 2)
        return;
    if (!Settings().unstackWithAmountDialog) {
        // Half, rounded down, is split off: a stack of 5 gives up 2 and keeps 3. The amount is at
        // least 1, since smaller stacks returned above.
        Unstack(*held, toCollection, toIndex, held->CurrentStackSize() / 2);
        return;
    }
    IntValDialog* dialog = InventoryUIManager::AmountDialog();
    if (!dialog) return;
    const LangDatabase& messages = InventoryUIManager::GetMessages();
    // The item and the target are held weakly: either may go while the dialog is open.
    platform::WeakRef<InventoryItemBase> target(held);
    platform::WeakRef<ItemCollectionBase> destination(toCollection);
    // Kept apart from the weak reference, which on its own could not tell a target that was never
    // given from one that has since gone.
    const bool toOwn = toCollection == nullptr;
    // The range runs from 1 to one less than the stack, so both parts keep something: a stack of
    // 10 offers 1 to 9.
    dialog->ShowDialog(
        CallerOf(*this), messages.separate.title(), messages.separate.message(), 1,
        static_cast<std::int32_t>(held->CurrentStackSize()) - 1, held,
        [target, destination, toOwn, toIndex](std::int32_t value) {
            InventoryItemBase* split = target.Get();
            // Checked again on confirming, since the stack may have gone or shrunk to a single
            // item while the dialog was open.
            if (!split || split->CurrentStackSize() <= 1 || value <= 0) return;
            if (!toOwn && !destination) return;
            // A missing world or event bus skips only the event; the split still goes ahead.
            if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus()) {
                ItemStackSplitEvent event;
                event.ItemName = split->ItemName();
                world->EventBus()->Publish(event);
            }
            // Read now and not when the dialog opened, so an item moved in the meantime is split
            // where it currently sits.
            ItemCollectionBase* own = split->ItemCollection;
            if (!own) return;
            const auto amount = static_cast<std::uint32_t>(value);
            if (toOwn || toIndex < 0)
                own->UnstackSlot(split->ItemIndex, amount, true);
            else
                own->UnstackSlot(split->ItemIndex, *destination.Get(), static_cast<std::uint32_t>(toIndex), amount, true);
        },
        [](std::int32_t) {});
}

void ItemCollectionSlotUI::TriggerDrop(bool) {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    if (!held || !collection || !collection->canDropItems) return;
    const InventorySettingsDatabase& settings = Settings();
    ConfirmationDialog* dialog = InventoryUIManager::ConfirmDialog();
    // When a confirmation is required but no dialog exists, the item is kept and an error logged,
    // so nothing is dropped unasked.
    if (settings.confirmDrop && !dialog) {
        platform::Log::Error(kNoDropDialogError, this);
        return;
    }
    if (!settings.confirmDrop) {
        held->Drop();
        return;
    }
    const LangDatabase& messages = InventoryUIManager::GetMessages();
    platform::WeakRef<InventoryItemBase> captured(held);
    dialog->ShowDialog(
        CallerOf(*this), messages.deleteConfirmation.title(), messages.deleteConfirmation.message(), held,
        [captured](ConfirmationDialog&) {
            // An item that went while the dialog was open is simply not dropped.
            if (InventoryItemBase* dropped = captured.Get()) dropped->Drop();
        },
        [](ConfirmationDialog&) {});
}

void ItemCollectionSlotUI::TriggerUse() {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    if (!held) return;
    const bool byReference = collection && collection->useReferences;
    // Through a reference, an item can be used only while it sits in a collection that permits it.
    if (byReference && (!held->ItemCollection || !held->ItemCollection->canUseThroughReferences)) return;
    const std::uint32_t id = held->ID();
    // Use may destroy the item, for example with the last of a stack, so its id is read beforehand
    // and the item is afterwards reached only through this weak reference.
    platform::WeakRef<InventoryItemBase> used(held);
    held->Use();
    if (byReference && used) collection->NotifyReferenceUsed(used.Get(), id, index(), 1);
    // Asks item() afresh, so a slot emptied by the use is drawn empty.
    Repaint();
}

// Accepts null, so callers can pass an unset widget straight in. It switches the component's whole
// object and leaves one already in the wanted state alone.
void ItemCollectionSlotUI::SetActive(platform::Component* component, bool on) {
    if (!component) return;
    platform::GameObject& object = component->GetGameObject();
    if (object.ActiveSelf() != on) object.SetActive(on);
}

void ItemCollectionSlotUI::SetAssembledMark(bool on) { SetActive(assembledMark.Get(), on); }

}  // namespace game::inventory
