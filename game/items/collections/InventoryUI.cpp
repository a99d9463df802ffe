/*
 * Adds sounds, scrolling, event reports and the drag rules to a collection. SwapOrMerge and
 * SwapOrMerge2 are the entry points for a drop: they ask the Can methods in a fixed order and run
 * the first move that applies, with a plain swap as the last resort. MoveIntoRequirementSlot and
 * MergePartly share two steps, MoveUnits for changing the stacks and AfterMove for counters,
 * notifications and repaints. MoveUnits relies on checks made by its callers, so it must not be
 * called without them.
 */
#include "game/items/collections/InventoryUI.h"

#include "framework/events/EventManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/items/TessaryLogger.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/RequirementSlotCollection.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Text.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "ui/audio/AudioManager.h"

namespace game {
namespace {

// Null when there is no current world; callers then drop their event.
framework::EventManager* Bus() {
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

void Play(const std::shared_ptr<audio::AudioClipInfo>& sound) {
    if (sound) audio::AudioManager::PlayClip(sound);
}

}  // namespace

InventoryUI::InventoryUI() { canUseItems = true; }

InventoryUI::~InventoryUI() {
    // The waiting routine uses this object, so it must not outlive it. The scheduler pointer is
    // set only once a scroll has been started.
    if (scheduler_ && scrolling_.IsRunning()) scheduler_->Stop(scrolling_);
}

void InventoryUI::Awake() {
    ItemCollectionBase::Awake();
    // The collection owns its events, so the handlers go with it.
    OnAddedItem.Add({this, &InventoryUI::PlayItemAdded});
    OnSwappedItems.Add({this, &InventoryUI::PlaySwapped});
    OnCurrencyChanged.Add({this, &InventoryUI::PlayCurrencyChanged});
    OnResized.Add({this, &InventoryUI::ScrollToTopLater});
}

void InventoryUI::ScrollToTopLater(std::uint32_t, std::uint32_t) {
    // Several resizes before the routine has run share one scroll.
    if (scrolling_.IsRunning()) return;
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (!engine) return;
    // Kept so that the destructor can stop the routine without asking for the current engine
    // again.
    scheduler_ = &engine->Scheduler();
    scrolling_ = scheduler_->Start(ScrollToTop(), this);
}

platform::Routine InventoryUI::ScrollToTop() {
    // The grid has its new rows after the frame's layout.
    co_await platform::NextFrame();
    // The destructor stops this routine, so the collection still lives here.
    platform::ScrollRect* view = scrollView.Get();
    // Position 1 is the top of the view. The view is looked up after the wait, as it may have gone
    // in the meantime.
    if (view && view->verticalScrollbar.Get()) view->SetVerticalNormalizedPosition(1);
}

void InventoryUI::PlayItemAdded(const ItemList&, std::uint32_t, bool) { Play(itemAddedSound); }
void InventoryUI::PlaySwapped(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { Play(swapSound); }
void InventoryUI::PlayCurrencyChanged(float, CurrencyDecorator&) { Play(currencySound); }

void InventoryUI::SortCollection() {
    ItemCollectionBase::SortCollection();
    Play(sortSound);
}

void InventoryUI::AnalyticItemReceived(const ItemList& items, std::uint32_t amount, const std::string& source) {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    // Publishes one event per item that is not null. The amount is the caller's figure, repeated
    // in each event, and not the item's own stack.
    for (const InventoryItemBase* item : items) {
        if (!item) continue;
        ItemReceivedEvent received;
        received.Amount = std::to_string(amount);
        received.Durability = platform::FloatToRoundTrip(item->DurabilityPercentage());
        received.ItemName = item->ItemName();
        received.Source = source;
        bus->Publish(received);
    }
}

void InventoryUI::NotifyFullInventory(const std::string& itemName, const std::string& source) {
    if (framework::EventManager* bus = Bus()) {
        InventoryFullSignal full;
        full.ItemName = itemName;
        full.Source = source;
        bus->Publish(full);
    }
}

// Returns false on every path, so the build button's click is a side effect and does not count as
// an override of the use.
bool InventoryUI::OverrideUseMethod(InventoryItemBase& item) {
    const ItemNameCategory category = item.ItemNameCategory();
    if (category != ItemNameCategory::Furniture && category != ItemNameCategory::Building) return false;
    InventoryManager* manager = InventoryManager::Current();
    if (manager && manager->inventoryWindow && manager->inventoryWindow->clickBuildButton)
        manager->inventoryWindow->clickBuildButton();
    return false;
}

bool InventoryUI::KeyCardReaderVisible() {
    InventoryManager* manager = InventoryManager::Current();
    // A manager whose callback is not set reads as a window that is not visible.
    return manager && manager->isKeyCardReaderVisible && manager->isKeyCardReaderVisible();
}

bool InventoryUI::MechanismWindowVisible() {
    InventoryManager* manager = InventoryManager::Current();
    return manager && manager->isMechanismWindowVisible && manager->isMechanismWindowVisible();
}

// The conditions shared by the special moves. Both bounds are tested before Item() is called, so
// the order matters. When this returns true the source slot holds an item, which lets callers use
// it without a null test; the target slot may still be empty.
bool InventoryUI::MoveGuards(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot) const {
    return canStackItems && fromSlot < CollectionSize() && toSlot < toCollection.CollectionSize() &&
           Item(fromSlot).item() && toCollection.canPutItemsInCollection && !useReferences &&
           !toCollection.useReferences && !(&toCollection == this && fromSlot == toSlot);
}

bool InventoryUI::CanMoveIntoRequirementSlot(std::uint32_t fromSlot, ItemCollectionBase& toCollection,
                                             std::uint32_t toSlot) {
    if (!MoveGuards(fromSlot, toCollection, toSlot)) return false;
    const InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    // The target's type decides which rule applies. A requirement slot takes only the required
    // item id, and may already hold a stack as long as that is not full.
    if (auto* mechanism = dynamic_cast<RequirementSlotCollection*>(&toCollection)) {
        const SlotRequirement* requirement = mechanism->RequirementAt(toSlot);
        return MechanismWindowVisible() && requirement && requirement->itemId == from->ID() &&
               (!to || to->CurrentStackSize() < to->MaxStackSize());
    }
    // For the card reader the move goes out of the collection named "Inventory" into an empty slot
    // of a differently named one.
    return KeyCardReaderVisible() && collectionName == "Inventory" && toCollection.collectionName != "Inventory" && !to;
}

// Moves units in one of three ways: the object itself into an empty slot, a clone holding part of
// the stack, or a top-up of the stack already there. The source slot must hold an item. For a
// top-up, the amount must exceed neither the source stack nor the target's room: neither is
// checked here, and the unsigned subtraction would wrap.
bool InventoryUI::MoveUnits(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                            std::uint32_t amount) {
    InventoryItemBase* from = Item(fromSlot).item();
    InventoryItemBase* to = toCollection.Item(toSlot).item();
    if (!to) {
        if (amount >= from->CurrentStackSize()) {
            // The whole stack: the object itself moves, nothing stays behind.
            if (!toCollection.CanSetItem(toSlot, from)) return false;
            // The source slot is cleared first so that the object is never in two slots at once.
            // If the target then refuses it, it goes back where it was.
            SetItem(fromSlot, nullptr);
            if (!toCollection.SetItem(toSlot, from)) {
                SetItem(fromSlot, from);
                return false;
            }
            return true;
        }
        ItemWorld* world = ItemWorld::Current();
        if (!world) return false;
        // The world owns the clone from here on, so a refused clone has to be destroyed through
        // it. The source shrinks only after the target has accepted: moving 3 of 10 leaves 10 on
        // failure, and 3 and 7 on success.
        InventoryItemBase& part = world->Adopt(from->Clone());
        part.CurrentStackSize(amount);
        part.CurrentDurability = from->CurrentDurability;
        part.CurrentRepair = from->CurrentRepair;
        if (!toCollection.SetItem(toSlot, &part)) {
            world->Destroy(&part);
            return false;
        }
        from->CurrentStackSize(from->CurrentStackSize() - amount);
        return true;
    }
    to->CurrentStackSize(to->CurrentStackSize() + amount);
    from->CurrentStackSize(from->CurrentStackSize() - amount);
    if (from->CurrentStackSize() == 0) {
        // Merged away whole: the emptied object goes.
        SetItem(fromSlot, nullptr);
        // Destruction is put off because the callers still hand this object to AfterMove, which
        // passes it to the removal notification.
        from->ItemCollection = nullptr;
        if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(from);
    }
    return true;
}

// The id, amount and object are passed in because the source slot may already be empty and cannot
// supply them.
void InventoryUI::AfterMove(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                            std::uint32_t id, std::uint32_t amount, InventoryItemBase* moved, bool repaint,
                            bool fireEvents) {
    // Both snapshots are stale after any change of a stack.
    counterDirty = true;
    toCollection.counterDirty = true;
    // A move within one collection leaves its totals unchanged, so additions and removals are
    // reported only between two collections.
    if (&toCollection != this) {
        toCollection.NotifyItemAdded(toCollection.Item(toSlot).item(), amount, true, collectionName, true);
        NotifyItemRemoved(moved, id, fromSlot, amount, "");
        TessaryLogger::LogVerbose("Merged an item in another collection " + toCollection.ToString() + " gained " +
                                      std::to_string(amount) + " items of ID: " + std::to_string(id) + " and removed " +
                                      std::to_string(amount) + " of " + ToString() + " with item ID: " +
                                      std::to_string(id) + "\nThere are now " +
                                      std::to_string(toCollection.GetItemCount(id)) + " items in " +
                                      toCollection.ToString() + " and " + std::to_string(GetItemCount(id)) + " in " +
                                      ToString(),
                                  this);
    }
    // Sent for moves within one collection as well, since listeners that follow single slots, such
    // as CollectionToArraySyncer, need both slot numbers.
    if (fireEvents) NotifyMergedSlots(this, fromSlot, &toCollection, toSlot);
    if (repaint) {
        Item(fromSlot).Repaint();
        toCollection.Item(toSlot).Repaint();
    }
}

bool InventoryUI::MoveIntoRequirementSlot(std::uint32_t fromSlot, ItemCollectionBase& toCollection,
                                          std::uint32_t toSlot, bool repaint, bool fireEvents) {
    if (!CanMoveIntoRequirementSlot(fromSlot, toCollection, toSlot)) return false;
    InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    // Read before anything moves, as the move changes the stack.
    const std::uint32_t id = from->ID();
    const std::uint32_t stack = from->CurrentStackSize();
    std::uint32_t amount = 0;
    if (!to) {
        auto* mechanism = dynamic_cast<RequirementSlotCollection*>(&toCollection);
        const SlotRequirement* requirement = mechanism ? mechanism->RequirementAt(toSlot) : nullptr;
        // The mechanism's requirement comes before the card reader, which takes one unit. A
        // required amount of 0 moves nothing.
        if (MechanismWindowVisible() && requirement) {
            if (requirement->amount == 0) return false;
            amount = requirement->amount;
        } else if (KeyCardReaderVisible()) {
            amount = 1;
        } else {
            return false;
        }
        // When the slot asks for the whole stack or more, the stack moves by a swap with the empty
        // slot, with events on whatever fireEvents says. With 5 required, a stack of 3 goes over
        // whole, while a stack of 8 continues below and leaves 3.
        if (amount >= stack) return SwapSlots(fromSlot, toCollection, toSlot, repaint, true);
    } else {
        // Cannot wrap, because the check at the top refused a full target. With a maximum of 10, a
        // target of 7 and a source of 5, the room is 3 and 2 units stay behind.
        const std::uint32_t room = to->MaxStackSize() - to->CurrentStackSize();
        amount = room < stack ? room : stack;
    }
    if (!MoveUnits(fromSlot, toCollection, toSlot, amount)) return false;
    AfterMove(fromSlot, toCollection, toSlot, id, amount, from, repaint, fireEvents);
    return true;
}

bool InventoryUI::CanMergePartly(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot) {
    if (!MoveGuards(fromSlot, toCollection, toSlot)) return false;
    const InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    if (!to || to->ID() != from->ID()) return false;
    const std::uint32_t max = to->MaxStackSize();
    // Added in 64 bits so that two large stacks cannot wrap. With a maximum of 20, 15 onto 10
    // qualifies, while 12 onto 8 fits exactly and is no partial merge. A full stack on either side
    // is excluded too, which leaves that case to a swap.
    return static_cast<std::uint64_t>(from->CurrentStackSize()) + to->CurrentStackSize() > max &&
           from->CurrentStackSize() < max && to->CurrentStackSize() < max;
}

bool InventoryUI::MergePartly(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                              bool repaint, bool fireEvents) {
    if (!CanMergePartly(fromSlot, toCollection, toSlot)) return false;
    InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    const std::uint32_t room = to->MaxStackSize() - to->CurrentStackSize();
    const std::uint32_t id = from->ID();
    // The room is always smaller than the source stack, because the two together exceed the
    // maximum: 15 onto 10 with a maximum of 20 moves 10 and leaves 5. The result needs no test,
    // since MoveUnits cannot fail on an occupied target.
    MoveUnits(fromSlot, toCollection, toSlot, room);
    AfterMove(fromSlot, toCollection, toSlot, id, room, from, repaint, fireEvents);
    return true;
}

bool InventoryUI::SwapSingles(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                              bool repaint, bool fireEvents) {
    if (!MoveGuards(fromSlot, toCollection, toSlot)) return false;
    const InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    // Limited to two single items, so no larger stack is exchanged this way.
    if (!to || from->CurrentStackSize() != 1 || to->CurrentStackSize() != 1) return false;
    return SwapSlots(fromSlot, toCollection, toSlot, repaint, fireEvents);
}

bool InventoryUI::SwapOrMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                              bool repaint) {
    if (&toCollection == this && fromSlot == toSlot) return false;
    if (!toCollection.canPutItemsInCollection) return false;
    // While the card reader is open, a drop from "Inventory" into another collection ends in this
    // block: it either fills an empty slot or exchanges two single items, and does not reach the
    // merges below.
    if (KeyCardReaderVisible() && collectionName == "Inventory" && toCollection.collectionName != "Inventory") {
        if (CanMoveIntoRequirementSlot(fromSlot, toCollection, toSlot))
            return MoveIntoRequirementSlot(fromSlot, toCollection, toSlot, repaint, true);
        return SwapSingles(fromSlot, toCollection, toSlot, repaint, true);
    }
    // The order matters. A requirement slot takes just the amount it needs, so it is asked before
    // a merge or swap could move the whole stack. Whole merges come before partial ones, and the
    // swap takes what is left.
    if (CanMoveIntoRequirementSlot(fromSlot, toCollection, toSlot))
        return MoveIntoRequirementSlot(fromSlot, toCollection, toSlot, repaint, true);
    if (CanMergeSlots(fromSlot, toCollection, toSlot)) return MergeSlots(fromSlot, toCollection, toSlot, repaint, true);
    if (CanMergePartly(fromSlot, toCollection, toSlot)) return MergePartly(fromSlot, toCollection, toSlot, repaint, true);
    return SwapSlots(fromSlot, toCollection, toSlot, repaint, true);
}

// A variant of SwapOrMerge without requirement slots, whose final swap depends on the stack sizes.
bool InventoryUI::SwapOrMerge2(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                               bool repaint) {
    if (&toCollection == this && fromSlot == toSlot) return false;
    if (!toCollection.canPutItemsInCollection) return false;
    if (CanMergeSlots(fromSlot, toCollection, toSlot)) return MergeSlots(fromSlot, toCollection, toSlot, repaint, true);
    if (CanMergePartly(fromSlot, toCollection, toSlot)) return MergePartly(fromSlot, toCollection, toSlot, repaint, true);
    // Needed before the slots are read directly below.
    if (fromSlot >= CollectionSize() || toSlot >= toCollection.CollectionSize()) return false;
    const InventoryItemBase* from = Item(fromSlot).item();
    const InventoryItemBase* to = toCollection.Item(toSlot).item();
    const std::uint32_t fromStack = from ? from->CurrentStackSize() : 0;
    const std::uint32_t toStack = to ? to->CurrentStackSize() : 0;
    // An empty slot counts as 0, so the swap happens only when the source stack is larger: 5 onto
    // 3 swaps, 3 onto 3 does not, and an empty source is refused.
    if (toStack >= fromStack) return false;
    return SwapSlots(fromSlot, toCollection, toSlot, repaint, true);
}

}  // namespace game
