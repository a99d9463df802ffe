/*
 * Fills the loot window and moves its contents to and from the player, showing tutorial tips along
 * the way. Transfers look up InventoryManager at each call, and both TakeAll and PutAll empty the
 * source slot themselves when the add has left the item lying there. IsLoot ties the steps
 * together: OnWindowShown hides the storage controls by it, TakeAll sets it anew, and after a take
 * the window closes itself only while it is true and no item is left. The tutorial runs from
 * OnWindowShown through TakeAll, which sets closeTipShown_, to OnWindowHidden, which publishes the
 * finishing steps only after that flag is set.
 */
#include "game/loot/BoxUI.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootContainerView.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"
#include "platform/runtime/Log.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/general/TutorialPressReporter.h"

namespace game {
namespace {

// Null while there is no current item world, so callers test the result and skip their event in
// that case.
framework::EventManager* Bus() {
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

// The reference is weak: an object that is unset or already destroyed is passed over silently, so
// callers need no check of their own.
void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

void PlayFull(const platform::WeakRef<platform::Animator>& animator) {
    if (platform::Animator* played = animator.Get()) played->Play(platform::AnimatorId(BoxUI::kFullAnimation));
}

bool HoldsItem(const ItemCollectionBase& collection) {
    for (const auto& slot : collection.Items())
        if (slot->item()) return true;
    return false;
}

} // namespace

BoxUI::BoxUI() {
    collectionName = kClosedName;
    canPutItemsInCollection = true;
}

BoxUI::~BoxUI() = default;

std::int32_t BoxUI::InventoryHintBoxTakeAll() { return PrefsStore::GetInt(kTakeAllHintKey); }
void BoxUI::InventoryHintBoxTakeAll(std::int32_t value) { PrefsStore::SetInt(kTakeAllHintKey, value); }

// A window without a hack view counts that part as empty. Currency amounts are not looked at, so a
// window holding only currency is empty here.
bool BoxUI::IsEmpty() const { return !HoldsItem(*this) && (!hackView || hackView->IsEmpty()); }

// Filling must work even in a window that refuses items from the player, so acceptance is switched
// on for the call and then put back to what it was. The resize comes first, so that the slots
// match the list before the base class fills them.
void BoxUI::SetItems(const ItemList& toSet, bool setParent, bool repaint) {
    const bool accepts = canPutItemsInCollection;
    canPutItemsInCollection = true;
    if (resizeOnSetItems) Resize(static_cast<std::uint32_t>(toSet.size()), true);
    ItemCollectionBase::SetItems(toSet, setParent, repaint);
    canPutItemsInCollection = accepts;
}

// A currency item does not take up a slot: its stack size is added to the window's currency
// amounts instead, so a stack of 50 adds 50.0. The result is false if the item has no currency
// definition. A null item goes on to the base class.
bool BoxUI::SetItem(std::uint32_t slot, InventoryItemBase* item) {
    if (item && item->TypeLogic() == ItemTypeLogic::Currency) {
        const CurrencyDefinition* currency = item->Currency();
        return currency && AddCurrency(currency->ID, static_cast<float>(item->CurrentStackSize()));
    }
    return ItemCollectionBase::SetItem(slot, item);
}

std::vector<ItemUsability> BoxUI::GetExtraItemUsabilities(std::vector<ItemUsability> basic) {
    basic = ItemCollectionBase::GetExtraItemUsabilities(std::move(basic));
    // The manager is looked up when the action runs, not when the list is built, so the entry
    // holds no pointer that could go stale.
    basic.emplace_back("Box", [](InventoryItemBase& item) {
        if (InventoryManager* manager = InventoryManager::Current()) manager->AddItemAndRemove(&item, nullptr, true, "");
    });
    return basic;
}

// The order matters: a full merge is tried first, then topping up the target stack, and a swap
// only when neither applies. A slot swapped with itself, or a target collection that takes no
// items, is refused before anything moves.
bool BoxUI::SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2, bool repaint) {
    if ((slot1 == slot2 && &collection2 == this) || !collection2.canPutItemsInCollection) return false;
    if (CanMergeSlots(slot1, collection2, slot2)) return MergeSlots(slot1, collection2, slot2, repaint, true);
    if (CanPartialMerge(slot1, collection2, slot2)) return PartialMerge(slot1, collection2, slot2, repaint, true);
    return SwapSlots(slot1, collection2, slot2, repaint, true);
}

bool BoxUI::CanPartialMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot) {
    if (!canStackItems || fromSlot >= CollectionSize() || toSlot >= toCollection.CollectionSize()) return false;
    InventoryItemBase* source = Item(fromSlot).item();
    InventoryItemBase* target = toCollection.Item(toSlot).item();
    if (!source || !target || !toCollection.canPutItemsInCollection) return false;
    if (!canPutItemsInCollection) return false;  // a read-only window moves nothing
    if (!source->Equals(*target, false)) return false;
    // Both stacks must be below the maximum and together exceed it. With a maximum of 100, stacks
    // of 30 and 80 qualify; 30 and 70 do not, since they fit into one stack, and neither does a
    // target already at 100, which has no room.
    const std::uint32_t most = target->MaxStackSize();
    return source->CurrentStackSize() + target->CurrentStackSize() > most && source->CurrentStackSize() < most &&
           target->CurrentStackSize() < most;
}

bool BoxUI::PartialMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, bool repaint,
                         bool fireEvents) {
    if (!CanPartialMerge(fromSlot, toCollection, toSlot)) return false;
    InventoryItemBase* source = Item(fromSlot).item();
    InventoryItemBase* target = toCollection.Item(toSlot).item();
    // The target is filled to its maximum and the source keeps the rest. With a maximum of 100, a
    // source of 30 and a target of 80, moved is 20, leaving 10 and 100. The source cannot reach
    // zero, because CanPartialMerge requires the sum to exceed the maximum.
    const std::uint32_t moved = target->MaxStackSize() - target->CurrentStackSize();
    target->CurrentStackSize(target->CurrentStackSize() + moved);
    source->CurrentStackSize(source->CurrentStackSize() - moved);
    counterDirty = true;
    toCollection.counterDirty = true;
    // Within one collection the total stays the same, so the added and removed events are raised
    // only when the amount crosses to another collection.
    if (&toCollection != this) {
        toCollection.NotifyItemAdded(target, moved, true, collectionName, true);
        NotifyItemRemoved(source, source->ID(), fromSlot, moved, "");
        platform::Log::Info("[BoxUI] Merged " + std::to_string(moved) + " of item " + std::to_string(source->ID()) +
                            " from " + collectionName + " into " + toCollection.collectionName + ": " +
                            std::to_string(source->CurrentStackSize()) + " and " +
                            std::to_string(target->CurrentStackSize()));
    }
    if (fireEvents) NotifyMergedSlots(this, fromSlot, &toCollection, toSlot);
    if (repaint) {
        Item(fromSlot).Repaint();
        toCollection.Item(toSlot).Repaint();
    }
    return true;
}

void BoxUI::TakeCurrencies() {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    for (const auto& decorator : CurrenciesGroup().Decorators()) {
        if (!decorator->Currency() || decorator->amount() <= 0.0f) continue;
        // The amount is cleared only once the manager has accepted it; a refused currency stays in
        // the window for a later take.
        if (manager->AddCurrency(decorator->Currency()->ID, decorator->amount())) decorator->SetAmount(0.0f);
    }
}

void BoxUI::TakeAll() {
    // Replaces whatever value the window was opened with. The rest of this method only ever turns
    // it off, which keeps the window open after the take.
    IsLoot = !PrefsX::GetBool("FlagTutorial");
    framework::EventManager* bus = Bus();
    // The negation binds before the comparison, so this holds when the event has at least one
    // listener: a count of 2 gives false, which equals 0.
    if (!TutorialLootingToggled.Count() == 0) {
        if (bus) bus->Publish(TakeAllPressedSignal());
        if (closeTipShown_) {
            SetShown(takeAllTipOverlay, false);
        } else {
            SetShown(closeButton, true);
            TutorialBubbleArgs args;
            args.ArrowPosition = {-50, -120};
            args.TextPosition = {-480, -240};
            args.ArrowAngle = 180;
            args.StartStep = TutorialStepId::TipCloseLootingStart;
            args.EndStep = TutorialStepId::TipCloseLootingEnd;
            platform::GameObject* close = closeButton.Get();
            RequestHighlight(close ? close->GetComponent<platform::RectTransform>() : nullptr, args);
            SetShown(closeTipOverlay, true);
            SetShown(takeAllTipOverlay, false);
            closeTipShown_ = true;
            // The tip asks the player to close the window, so this first take must not close it
            // for them.
            IsLoot = false;
        }
    }
    TakeCurrencies();
    InventoryManager* manager = InventoryManager::Current();
    // Goes from the last slot down, so slots that vanish behind the index do not shift those still
    // to be visited: with 3 slots it visits 2, 1, 0. Without a manager the loop does not run at
    // all.
    for (std::uint32_t i = CollectionSize(); manager && i-- > 0;) {
        InventoryItemBase* item = Item(i).item();
        if (!item) continue;
        if (auto* equippable = dynamic_cast<EquippableInventoryItem*>(item); equippable && item->EquipmentType()) {
            const std::string& type = item->EquipmentType()->name;
            // Equips directly only if the player has equipment collections and nothing of this
            // type is equipped yet, so a worn item is not replaced by a take.
            if (!manager->GetEquipmentCollections().empty() && !manager->GetEquippedItemByName(type)) {
                // Equipping uses the item where it lies, which the window's own
                // slots do not allow; the switch is lent for this one use only.
                const bool canUse = canUseItems;
                canUseItems = true;
                const std::int32_t used = item->Use();
                canUseItems = canUse;
                // A result of zero or more means the item was used and needs no add; a negative
                // one falls through to the ordinary inventory path.
                if (used >= 0) continue;
            }
        }
        // Read before the add, which may change the stack; the removal event below must report the
        // amount the slot held beforehand.
        const std::uint32_t id = item->ID();
        const std::uint32_t stack = item->CurrentStackSize();
        const bool added = manager->AddItem(item, nullptr, collectionName);
        // Every take reports whether the bag was full, so that a later take clears it.
        if (bus) bus->Publish(InventoryFullCondition(!added));
        if (!added) continue;
        // The add takes the item out of its slot (with its removal event) unless it
        // was stacked away from a copy; then the slot is emptied here.
        if (i < CollectionSize() && Item(i).item() == item) {
            SetItem(i, nullptr, true);
            NotifyItemRemoved(item, id, i, stack, "Inventory");
        }
        if (i < CollectionSize()) Item(i).Repaint();
    }
    // These containers stay open even when emptied, because the closing test below needs IsLoot.
    if (OpenBoxName == "box_car" || HasStorage) IsLoot = false;
    if (hackView) hackView->TakeAll();
    // Leftovers in the hack part count as a full inventory only once it is hacked; a part still
    // locked does not play the animation.
    const bool hackLeft = hackView && hackView->IsHacked() && !hackView->IsEmpty();
    if (hackLeft || HoldsItem(*this)) PlayFull(takeAllFullAnimator);
    if (IsEmpty() && IsLoot)
        if (windows::UIWindow* shown = window.Get()) shown->Hide();
    // Raised after each run, also when items were left behind or the window has just been hidden.
    TookAll.Invoke();
}

// Works in two passes. The first offers each of the player's stacks to the window and plays the
// full animation for those refused. The second pairs what remains with window stacks of the same
// item ID, so that partly filled stacks can still take some.
void BoxUI::PutAll() {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    manager->GetLootToCollections(playerCollections_);
    for (ItemCollectionBase* collection : playerCollections_)
        for (std::uint32_t i = collection->CollectionSize(); i-- > 0;) {
            InventoryItemBase* item = collection->Item(i).item();
            if (!item) continue;
            const std::uint32_t id = item->ID();
            const std::uint32_t stack = item->CurrentStackSize();
            if (AddItem(item, nullptr, true, true, false, "", true)) {
                if (i < collection->CollectionSize() && collection->Item(i).item() == item) {
                    collection->SetItem(i, nullptr, true);
                    collection->NotifyItemRemoved(item, id, i, stack, collectionName);
                }
                // The add and its events may have shrunk the collection, so the index is checked
                // again before the slot is touched.
                if (i < collection->CollectionSize()) collection->Item(i).Repaint();
            } else {
                PlayFull(putAllFullAnimator);
            }
        }
    manager->GetLootToCollections(playerCollections_);
    for (ItemCollectionBase* collection : playerCollections_)
        for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i)
            for (std::uint32_t j = 0; j < CollectionSize(); ++j) {
                // Both slots are read afresh for each pair, since an earlier merge may have
                // emptied or changed either one.
                InventoryItemBase* mine = collection->Item(i).item();
                InventoryItemBase* theirs = Item(j).item();
                if (mine && theirs && mine->ID() == theirs->ID()) collection->SwapOrMerge2(i, *this, j, true);
            }
}

void BoxUI::SortAll() {
    // The player's sort of the box and of the player's own loot collections.
    SortCollection();
    if (InventoryManager* manager = InventoryManager::Current())
        for (ItemCollectionBase* collection : manager->GetLootToCollections(playerCollections_))
            collection->SortCollection();
}

// The key is stored even when there is no button. Components already on the button are reused, so
// a repeated call changes their key rather than adding a second pair.
void BoxUI::SetTutorialKey(const std::string& key) {
    tutorialKey_ = key;
    platform::GameObject* button = putAllButton.Get();
    if (!button) return;
    auto* marker = button->GetComponent<general::TutorialTargetMarker>();
    if (!marker) marker = &button->AddComponent<general::TutorialTargetMarker>();
    marker->SetKeyById(key);
    auto* reporter = button->GetComponent<general::TutorialPressReporter>();
    if (!reporter) reporter = &button->AddComponent<general::TutorialPressReporter>();
    reporter->key = key;
}

void BoxUI::RequestHighlight(platform::RectTransform* target, const TutorialBubbleArgs& args) {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    ShowMiniTutorialEvent request({target}, {args}, nullptr, true, 0.1f);
    request.requester = this;
    bus->Publish(request);
}

void BoxUI::OnWindowShown() {
    SetShown(extraControls, !IsLoot);
    SetShown(putAllButton, !IsLoot);
    if (RunTutorial) {
        static constexpr TutorialStepId kSteps[3][2] = {
            {TutorialStepId::TipTakeAllFirstInteractionStart, TutorialStepId::TipTakeAllFirstInteractionEnd},
            {TutorialStepId::TipTakeAllMinimapStart, TutorialStepId::TipTakeAllMinimapEnd},
            {TutorialStepId::TipTakeAllLockerStart, TutorialStepId::TipTakeAllLockerEnd},
        };
        // Counts the openings made with RunTutorial on. The first three, 0 to 2, pick their row of
        // kSteps; from the fourth on the bubble is still shown, but with the default steps of its
        // arguments.
        const std::int32_t tip = tipCounter_++;
        TutorialBubbleArgs args;
        args.ArrowPosition = {-80, 80};
        args.TextPosition = {-280, 70};
        args.TextPanelPivot = {0.5f, -0.5f};
        if (tip >= 0 && tip < 3) {
            args.StartStep = kSteps[tip][0];
            args.EndStep = kSteps[tip][1];
        }
        RequestHighlight(takeAllButton.Get(), args);
        SetShown(takeAllTipOverlay, true);
        if (closeTipShown_) SetShown(closeButton, true);
    }
    TutorialLootingToggled.Invoke(true);
    if (CollectionSize() > 0) selectedSlot_ = 0;
}

void BoxUI::OnWindowHidden() {
    // Raised before the tutorial checks, so closing is reported even when the method returns
    // early.
    closed_.Invoke();
    if (TutorialLootingToggled.Count() == 0 || !closeTipShown_) return;
    SetShown(closeTipOverlay, false);
    framework::EventManager* bus = Bus();
    if (!firstLootingPublished_) {
        if (bus) bus->Publish(TutorialStepEvent(static_cast<std::int32_t>(TutorialStepId::LootingFinished1)));
        // Set even if there was no bus to publish on, so the step is not sent later. The first
        // tutorial closing gives LootingFinished1, the second LootingLockerFinished, and further
        // ones publish no step.
        firstLootingPublished_ = true;
    } else if (!lockerLootingPublished_) {
        if (bus) bus->Publish(TutorialStepEvent(static_cast<std::int32_t>(TutorialStepId::LootingLockerFinished)));
        lockerLootingPublished_ = true;
    }
    TutorialLootingToggled.Invoke(false);
}

}  // namespace game
