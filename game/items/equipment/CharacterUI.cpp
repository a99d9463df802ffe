/*
 * Moves equipment in and out of the worn slots and passes each change on to the wearer's visuals,
 * the event bus, the preferences and the extended inventory. EquipItem and UnEquipItem share one
 * order: check that what leaves has room, change the slots, then notify. The two Notify overrides
 * carry the side effects, so a slot must already hold its new content when they run.
 * FitExtendedSize works from the items worn at that moment, and transactionDepth_ keeps the
 * notifications from calling it halfway through a move. The window and night handlers work apart
 * from this and share only window_ and windowShown_.
 */
#include "game/items/equipment/CharacterUI.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/equipment/CharacterNightLight.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/UIWindow.h"

namespace game {
namespace {

framework::EventManager* Bus() {
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

EquippableInventoryItem* Equippable(InventoryItemBase* item) { return dynamic_cast<EquippableInventoryItem*>(item); }

// Returns a reference, so an item without a type needs a string that outlives the call; the static
// one serves for that.
const std::string& TypeName(const InventoryItemBase& item) {
    static const std::string kNone;
    const EquipmentType* type = item.EquipmentType();
    return type ? type->name : kNone;
}

}  // namespace

CharacterUI::CharacterUI() {
    collectionName = "Equipment";
    canUseItems = true;
    canStackItems = false;
}

CharacterUI::~CharacterUI() {
    // Takes the listeners bound to this object off the window and, if it was open, stops following
    // the day stage and puts the light out, while the members are still alive.
    window(nullptr);
    if (InventoryManager* manager = InventoryManager::Current()) manager->RemoveEquipmentCollection(*this);
}

void CharacterUI::Awake() {
    ItemCollectionBase::Awake();
    bool anyMissing = false;
    for (std::uint32_t i = 0; i < slotDefinitions.size(); ++i) {
        EquippableSlot& slot = slotDefinitions[i];
        // The position in slotDefinitions becomes the slot number in the collection. Later code
        // uses slot.index for both, so the definitions must not be reordered after this.
        slot.index = i;
        if (slot.SlotName.empty()) anyMissing = true;
        if (std::find(slot.equipmentTypes.begin(), slot.equipmentTypes.end(), "") != slot.equipmentTypes.end())
            platform::Log::Error("CharacterUI's equipTypes contains null (empty) field.", this);
    }
    if (anyMissing)
        platform::Log::Error("This characterUI has an empty reference in the equip slot fields (EquippableFields has empty row)",
                             this);
    if (registerAsLoot)
        if (InventoryManager* manager = InventoryManager::Current()) manager->AddEquipmentCollection(*this, collectionPriority);
}

void CharacterUI::Start() {
    bool anyBag = false;
    for (const auto& slot : Items())
        if (EquippableInventoryItem* bag = Equippable(slot->item()); bag && bag->IsBag()) {
            PublishBagConditions(bag->ItemName());
            anyBag = true;
        }
    if (!anyBag) PublishBagConditions("");
}

void CharacterUI::character(IEquippableCharacter* wearer) {
    if (wearer == character_) return;
    // The items on count once, on whoever wears them now.
    for (const auto& slot : Items())
        if (EquippableInventoryItem* item = Equippable(slot->item()); item && item->IsEquipped()) {
            // WearerStats still means the old wearer here, because character_ changes only after
            // the loop. A null wearer gets nothing added, so the stats are then only taken off the
            // old one.
            if (StatsCollection* old = WearerStats()) old->SetAll(item->AppliedStats(), -1.0f, true);
            if (StatsCollection* now = wearer ? wearer->EquipmentStats() : nullptr) now->SetAll(item->AppliedStats(), 1.0f, true);
        }
    character_ = wearer;
    // Runs after character_ is set, so a handler that asks this collection for its wearer during
    // Init gets the new one.
    if (character_ && character_->equipmentHandler()) character_->equipmentHandler()->Init(*this);
}

void CharacterUI::window(windows::UIWindow* shown) {
    windows::UIWindow* old = window_.Get();
    // Only a repeated non-null window stops here. Null goes on even when the old window no longer
    // exists, so that the check of windowShown_ below can still put the light out.
    if (shown && old == shown) return;
    if (old) {
        old->RemoveOnShow(windows::UIWindow::Listener(this, &CharacterUI::OnWindowShown));
        old->RemoveOnHide(windows::UIWindow::Listener(this, &CharacterUI::OnWindowHidden));
    }
    // A window forgotten while open (its HUD gone with a scene) puts the light out.
    if (windowShown_) OnWindowHidden();
    window_ = shown;
    if (!shown) return;
    shown->AddOnShow(windows::UIWindow::Listener(this, &CharacterUI::OnWindowShown));
    shown->AddOnHide(windows::UIWindow::Listener(this, &CharacterUI::OnWindowHidden));
    // The listeners were added too late for a window that is already open, so its showing is
    // handled here directly.
    if (shown->IsVisible()) OnWindowShown();
}

void CharacterUI::OnWindowShown() {
    windowShown_ = true;
    CharacterNightLight& links = CharacterNightLight::Links();
    if (links.isNight && links.isNight() && links.setSecondLight) links.setSecondLight(true);
    if (links.followStage) {
        // The callback may be kept longer than this collection lives, so it holds a weak reference
        // and does nothing once the collection is gone.
        platform::WeakRef<CharacterUI> self(this);
        links.followStage(*this, [self](bool night) {
            if (CharacterUI* collection = self.Get()) collection->OnNightChanged(night);
        });
    }
}

void CharacterUI::OnWindowHidden() {
    windowShown_ = false;
    CharacterNightLight& links = CharacterNightLight::Links();
    // Following ends before the light goes off, so a later stage change cannot switch it on again
    // for a closed window.
    if (links.stopFollowing) links.stopFollowing(*this);
    if (links.setSecondLight) links.setSecondLight(false);
}

void CharacterUI::OnNightChanged(bool night) {
    const windows::UIWindow* shown = window_.Get();
    CharacterNightLight& links = CharacterNightLight::Links();
    if (shown && shown->IsVisible() && links.setSecondLight) links.setSecondLight(night);
}

StatsCollection* CharacterUI::WearerStats() const { return character_ ? character_->EquipmentStats() : nullptr; }

// The pointers lead into slotDefinitions and hold only until that vector changes. An item without
// a type fits no slot.
std::vector<const EquippableSlot*> CharacterUI::GetEquippableSlots(const InventoryItemBase& item) const {
    std::vector<const EquippableSlot*> found;
    if (!item.EquipmentType()) return found;
    for (const EquippableSlot& slot : slotDefinitions)
        if (slot.index < CollectionSize() && slot.Accepts(TypeName(item))) found.push_back(&slot);
    return found;
}

const EquippableSlot* CharacterUI::SlotAt(std::uint32_t index) const {
    return index < slotDefinitions.size() ? &slotDefinitions[index] : nullptr;
}

// Only the arriving item's type is asked what it blocks; what the worn items block is not looked
// at. The slot being filled is left out, because its item is replaced anyway and EquipItem adds it
// to the leaving items itself.
std::vector<EquippableInventoryItem*> CharacterUI::BlockedBy(const EquippableInventoryItem& item,
                                                            std::uint32_t exceptSlot) const {
    std::vector<EquippableInventoryItem*> blocked;
    const EquipmentType* type = item.EquipmentType();
    if (!type || type->blockedTypes.empty()) return blocked;
    for (const EquippableSlot& slot : slotDefinitions) {
        if (slot.index == exceptSlot || slot.index >= CollectionSize()) continue;
        EquippableInventoryItem* worn = Equippable(Item(slot.index).item());
        // An item that is already worn in another slot must not count as blocked by itself.
        if (worn && worn != &item && type->Blocks(TypeName(*worn))) blocked.push_back(worn);
    }
    return blocked;
}

bool CharacterUI::CanEquipInSlot(const EquippableSlot& slot, const EquippableInventoryItem& item) const {
    const std::vector<EquippableInventoryItem*> blocked = BlockedBy(item, slot.index);
    if (blocked.empty()) return true;
    InventoryManager* manager = InventoryManager::Current();
    // Without an inventory manager the blocked items have nowhere to go, so the answer is no.
    return manager && manager->CanAddItems(std::vector<InventoryItemBase*>(blocked.begin(), blocked.end()));
}

// Checks room without changing anything. For example, the inventory has 20 slots with 14 filled,
// and a worn bag of 9 is swapped for one of 4 held there: slotChange is -5, the old bag takes the
// new one's slot, and 14 items fit the 15 slots left. With 16 filled it would answer false.
bool CharacterUI::CanPlaceLeaving(const std::vector<EquippableInventoryItem*>& leaving, const ItemCollectionBase* from,
                                  std::int64_t slotChange) const {
    // Nothing needs a place and no slot goes away, so neither the manager nor the inventory has to
    // be asked.
    if (leaving.empty() && slotChange >= 0) return true;
    // The first leaving item takes the slot the arriving one frees.
    std::vector<InventoryItemBase*> toManager(leaving.begin(), leaving.end());
    if (from && !toManager.empty()) toManager.erase(toManager.begin());
    InventoryManager* manager = InventoryManager::Current();
    if (!toManager.empty() && (!manager || !manager->CanAddItems(toManager))) return false;
    const ItemCollectionBase* extended = extendingCollectionRef.Get();
    if (slotChange < 0 && extended) {
        std::int64_t occupied = 0;
        for (const auto& slot : extended->Items()) occupied += slot->item() ? 1 : 0;
        // What takes the freed slot leaves the count level; everything else is counted as landing here.
        const std::int64_t after = occupied + static_cast<std::int64_t>(toManager.size());
        if (after > static_cast<std::int64_t>(extended->CollectionSize()) + slotChange) return false;
    }
    return true;
}

// Uses the base SetItem to pass by this class's own checks, which the caller has already made or
// does not want. The slot is empty before NotifyItemRemoved runs, so a bag taken off no longer
// counts when the inventory is fitted there.
void CharacterUI::TakeOff(EquippableInventoryItem& item) {
    const std::uint32_t index = item.ItemIndex;
    ItemCollectionBase::SetItem(index, nullptr);
    item.ItemCollection = nullptr;
    NotifyItemRemoved(&item, item.ID(), index, item.CurrentStackSize(), "");
    Item(index).Repaint();
}

// Each refusal up to the CanPlaceLeaving check comes before the first change, which is why all the
// room is worked out in advance.
bool CharacterUI::EquipItem(const EquippableSlot& slot, EquippableInventoryItem& item) {
    if (slot.index >= CollectionSize() || !slot.Accepts(TypeName(item))) return false;
    if (!ItemCollectionBase::CanSetItem(slot.index, &item) || !item.CanEquip(*this)) return false;
    ItemCollectionBase* from = item.ItemCollection;
    const std::uint32_t fromSlot = item.ItemIndex;
    const std::string source = from ? from->collectionName : "Craft";
    // The item's own record of its place is believed only if that slot really holds it and the
    // collection is not one of references. Otherwise it is treated as coming from nowhere, and
    // there is no freed slot to reuse.
    const bool held = from && !from->useReferences && fromSlot < from->CollectionSize() &&
                      from->Item(fromSlot).item() == &item;
    if (!held) from = nullptr;
    // An item already worn here only changes slots, so nothing has to be placed in the inventory.
    if (from == this) return SwapSlots(fromSlot, *this, slot.index);

    EquippableInventoryItem* old = Equippable(Item(slot.index).item());
    std::vector<EquippableInventoryItem*> leaving = BlockedBy(item, slot.index);
    // The replaced item must be first: CanPlaceLeaving and the placing loop below both give the
    // freed source slot to the first leaving item.
    if (old) leaving.insert(leaving.begin(), old);
    std::int64_t slotChange = item.ExtendBySlots();
    // The net change in inventory slots: a bag of 12 replacing one of 9 gives 3, the reverse gives
    // -3. It is signed because it can fall below zero.
    for (const EquippableInventoryItem* gone : leaving) slotChange -= gone->ExtendBySlots();
    if (!CanPlaceLeaving(leaving, from, slotChange)) return false;

    // From here until the count drops again, the notifications do not resize the inventory for a
    // bag, as the items are still between slots.
    ++transactionDepth_;
    // Empties the source slot first, so that it can take the first leaving item further down.
    if (from) from->SetItem(fromSlot, nullptr);
    for (EquippableInventoryItem* blocked : leaving)
        if (blocked != old) TakeOff(*blocked);
    // Overwrites the old item directly, so it skips TakeOff; its owner is cleared and its removal
    // announced just below.
    ItemCollectionBase::SetItem(slot.index, &item);
    if (old) {
        old->ItemCollection = nullptr;
        NotifyItemRemoved(old, old->ID(), slot.index, old->CurrentStackSize(), "");
    }
    // A bigger bag makes its room before the items that came off are put away.
    if (slotChange > 0) FitExtendedSize();
    InventoryManager* manager = InventoryManager::Current();
    bool first = true;
    for (EquippableInventoryItem* gone : leaving) {
        // Only the first leaving item may try the freed slot. If the source refuses it, it goes
        // through the manager like the others.
        const bool intoFreedSlot = first && from && fromSlot < from->CollectionSize() && from->SetItem(fromSlot, gone);
        first = false;
        if (intoFreedSlot) {
            from->NotifyItemAdded(gone, gone->CurrentStackSize(), true, collectionName, true);
            continue;
        }
        if (!manager || !manager->AddItem(gone, nullptr, collectionName)) {
            // The checks above make this unreachable; never let an item fall out of every slot.
            platform::Log::Error("Equipment taken off found no room: " + gone->ItemName(), this);
            if (ItemCollectionBase* extended = extendingCollectionRef.Get()) {
                extended->AddSlots(1, true);
                extended->SetItem(extended->CollectionSize() - 1, gone, true);
            }
        }
    }
    --transactionDepth_;
    // A smaller bag shrinks the inventory only now, when the items that came off have their places
    // and can be moved down with the rest.
    FitExtendedSize();
    if (from) {
        from->NotifyItemRemoved(&item, item.ID(), fromSlot, item.CurrentStackSize(), collectionName);
        if (fromSlot < from->CollectionSize()) from->Item(fromSlot).Repaint();
    }
    // Comes after the old item's removal, so that swapping bags ends with the new bag's values:
    // the removal writes 0 to the bag preference and this call writes the final one.
    NotifyItemAdded(&item, item.CurrentStackSize(), from != nullptr, source, true);
    QueueArmourUpdate();
    Item(slot.index).Repaint();
    return true;
}

bool CharacterUI::UnEquipItem(EquippableInventoryItem& item, bool addToInventory) {
    const std::uint32_t index = item.ItemIndex;
    if (item.ItemCollection != this || index >= CollectionSize() || Item(index).item() != &item) return false;
    // A collection of references does not own the item, so every slot that shows it is cleared and
    // nothing is sent to the inventory, whatever addToInventory says.
    if (useReferences) {
        for (std::uint32_t i = 0; i < CollectionSize(); ++i)
            if (Item(i).item() == &item) {
                ItemCollectionBase::SetItem(i, nullptr, true);
                NotifyItemRemoved(&item, item.ID(), i, item.CurrentStackSize(), "");
            }
        return true;
    }
    // The item ends up in no collection and room is not checked, so the caller must take care of
    // it from here.
    if (!addToInventory) {
        TakeOff(item);
        QueueArmourUpdate();
        return true;
    }
    // Taking a bag off costs its slots and needs one for the bag itself. With 20 slots and a bag
    // of 9, 10 filled slots pass, as 11 items fit the 11 left; 11 filled slots do not.
    if (!item.CanUnEquip(true) ||
        !CanPlaceLeaving({&item}, nullptr, -static_cast<std::int64_t>(item.ExtendBySlots())))
        return false;
    ++transactionDepth_;
    TakeOff(item);
    --transactionDepth_;
    // Shrinks before the bag is added, so that the bag cannot land in a slot that is about to go.
    FitExtendedSize();
    InventoryManager* manager = InventoryManager::Current();
    if (!manager || !manager->AddItem(&item, nullptr, collectionName)) {
        // Unreachable after the checks; put it back on rather than lose it.
        platform::Log::Error("An item taken off found no room and stays on: " + item.ItemName(), this);
        // The notification after this also makes the bag's slots again when no outer move is
        // running.
        ItemCollectionBase::SetItem(index, &item);
        NotifyItemAdded(&item, item.CurrentStackSize(), false, collectionName, false);
        return false;
    }
    QueueArmourUpdate();
    return true;
}

bool CharacterUI::CanAcceptDrag(InventoryItemBase& item) {
    EquippableInventoryItem* equippable = Equippable(&item);
    return equippable && equippable->CanEquip(*this);
}

bool CharacterUI::AcceptDrag(InventoryItemBase& item) {
    if (!CanAcceptDrag(item)) return false;
    EquippableInventoryItem& equippable = *Equippable(&item);
    // The item picks its own slot; null means none suits it and the drag is refused.
    const EquippableSlot* slot = equippable.GetBestEquipSlot(*this);
    return slot && EquipItem(*slot, equippable);
}

std::int32_t CharacterUI::HasMilitaryBag() { return PrefsStore::GetInt(kHasMilitaryBagKey); }

// Adds up every worn equippable item and not just bags, matching how EquipItem and UnEquipItem
// work out their slot change.
std::uint32_t CharacterUI::EquippedBagSlots() const {
    std::uint32_t slots = 0;
    for (const auto& slot : Items())
        if (const EquippableInventoryItem* item = Equippable(slot->item())) slots += item->ExtendBySlots();
    return slots;
}

// The target comes from what is worn now, so a repeated call changes nothing. With 20 slots of its
// own and a bag of 9 the target is 29; once the bag is off it is 20 and the upper 9 slots go.
bool CharacterUI::FitExtendedSize() {
    ItemCollectionBase* extended = extendingCollectionRef.Get();
    if (!extended) return true;
    const std::uint32_t target = extended->InitialCollectionSize() + EquippedBagSlots();
    const std::uint32_t size = extended->CollectionSize();
    if (size < target) return extended->AddSlots(target - size, true);
    if (size == target) return true;
    // Items in the slots that go move down into free slots first.
    std::uint32_t free = 0;
    // The free index only moves up, so the search does not start over for each item, and the moved
    // items keep their order.
    for (std::uint32_t i = target; i < size; ++i) {
        InventoryItemBase* item = extended->Item(i).item();
        if (!item) continue;
        while (free < target && extended->Item(free).item()) ++free;
        if (free >= target) {
            TessaryLogger::LogWarning("Can't unequip bag, no room left in " + extended->collectionName, this);
            // Items moved so far stay in their new slots, and the size is left as it was.
            return false;
        }
        // The new slot is filled before the old one is cleared, so the item is in at least one
        // slot throughout.
        extended->SetItem(free, item, true);
        extended->SetItem(i, nullptr, true);
    }
    return extended->RemoveSlots(size - target, false, true);
}

void CharacterUI::PublishBagConditions(const std::string& bagName) {
    if (framework::EventManager* bus = Bus()) {
        bus->Publish(IsBagEquippedCondition(bagName));
        bus->Publish(EquippedBagCondition(bagName));
    }
}

// Several changes in one frame queue several updates, but each reads the slots when it runs and so
// reports the settled state. The weak reference covers a collection destroyed in between.
void CharacterUI::QueueArmourUpdate() {
    platform::WeakRef<CharacterUI> self(this);
    platform::MainThreadDispatcher::Enqueue([self] {
        if (CharacterUI* collection = self.Get()) collection->PublishArmourConditions();
    });
}

void CharacterUI::PublishArmourConditions() {
    framework::EventManager* bus = Bus();
    if (!bus) return;
    std::int32_t emptyArmour = 0;
    for (const EquippableSlot& slot : slotDefinitions) {
        if (slot.index >= CollectionSize()) continue;
        const InventoryItemBase* item = Item(slot.index).item();
        // Published once for each weapon slot, with the text "null" for an empty one. Armour slots
        // are only counted: with head and boots bare and body and legs covered, the count sent is
        // 2.
        if (slot.kind == EquipmentSlotKind::Weapon) bus->Publish(WeaponEquippedCondition(item ? item->ItemName() : "null"));
        if (IsArmourKind(slot.kind) && !item) ++emptyArmour;
    }
    bus->Publish(ArmoryEmptySlotsCondition(emptyArmour));
}

void CharacterUI::NotifyItemAdded(const ItemList& items, std::uint32_t amount, bool cameFromCollection,
                                  const std::string& source, bool analyticsEvent) {
    ItemCollectionBase::NotifyItemAdded(items, amount, cameFromCollection, source, true);
    for (InventoryItemBase* added : items) {
        EquippableInventoryItem* item = Equippable(added);
        // The slot is found through the item's own index, so the item must be in place before this
        // is called. Items without a slot definition are passed over.
        const EquippableSlot* slot = item ? SlotAt(item->ItemIndex) : nullptr;
        if (!slot) continue;
        item->NotifyItemEquipped(*this, *slot, amount);
        if (character_ && character_->equipmentHandler()) character_->equipmentHandler()->EquipVisually(*item, slot);
        if (analyticsEvent) {
            if (framework::EventManager* bus = Bus()) {
                // Only a slot that accepts the weapon type and nothing else sends the weapon
                // event; a slot with more types sends just the general one.
                if (slot->equipmentTypes.size() == 1 && slot->equipmentTypes.front() == EquipmentEventConstants::Weapon) {
                    EquipmentEquipedWeapon weapon;
                    weapon.ItemID = item->ItemName();
                    bus->Publish(weapon);
                }
                EquipmentEquipedEvent equipped;
                equipped.SlotID = slot->SlotName;
                equipped.ItemID = item->ItemName();
                bus->Publish(equipped);
            }
        }
    }
    // Only the first item of the list is looked at as a bag.
    EquippableInventoryItem* bag = items.empty() ? nullptr : Equippable(items.front());
    if (bag && bag->IsBag()) {
        bag->NotifyBagEquipped();
        if (transactionDepth_ == 0) FitExtendedSize();
        // The limit itself does not count as big: a bag of 9 slots stores 0, one of 10 stores 1.
        PrefsStore::SetInt(kHasMilitaryBagKey, bag->ExtendBySlots() > kMilitaryBagSlots ? 1 : 0);
        TessaryLogger::LogVerbose("Bag equipped: " + bag->ItemName(), this);
        PublishBagConditions(bag->ItemName());
    }
}

void CharacterUI::NotifyItemRemoved(InventoryItemBase* removed, std::uint32_t itemID, std::uint32_t slot,
                                    std::uint32_t amount, const std::string& sourceTo) {
    ItemCollectionBase::NotifyItemRemoved(removed, itemID, slot, amount, "");
    (void)sourceTo;
    EquippableInventoryItem* item = Equippable(removed);
    if (!item) return;
    item->NotifyItemUnEquipped(*this, amount);
    if (framework::EventManager* bus = Bus()) {
        EquipmentUnequipedEvent unequipped;
        const EquippableSlot* at = SlotAt(slot);
        unequipped.SlotID = at ? at->ObjectName() : std::string();
        unequipped.ItemID = std::to_string(item->ID());
        bus->Publish(unequipped);
    }
    if (character_ && character_->equipmentHandler()) character_->equipmentHandler()->UnEquipVisually(*item);
    // Follows the item's own unequip notice, so the remaining items are tested after it has been
    // told it is off.
    ReapplyAfterRemoval(*item);
    if (item->IsBag()) {
        if (transactionDepth_ == 0) FitExtendedSize();
        PrefsStore::SetInt(kHasMilitaryBagKey, 0);
    }
}

// UnEquipItem leads back here through NotifyItemRemoved, so a chain comes off link by link: if A
// allowed B and B allowed C, removing A removes both. An item without room in the inventory stays
// on.
void CharacterUI::ReapplyAfterRemoval(EquippableInventoryItem& removed) {
    // Items whose requirements the removed item met come off too.
    const bool couldUse = canUseItems;
    // Forced on for the loop and restored at the end. A nested call finds it true and leaves it
    // true, so the outer loop is not disturbed.
    canUseItems = true;
    for (std::uint32_t i = 0; i < CollectionSize(); ++i) {
        EquippableInventoryItem* item = Equippable(Item(i).item());
        if (item && item != &removed && item->IsEquipped() && !item->CanEquip(*this)) UnEquipItem(*item, true);
    }
    canUseItems = couldUse;
}

bool CharacterUI::CanSetItem(std::uint32_t slot, const InventoryItemBase* item) {
    if (!ItemCollectionBase::CanSetItem(slot, item)) return false;
    // Clearing a slot needs no equipment checks beyond the base's.
    if (!item) return true;
    auto* equippable = dynamic_cast<const EquippableInventoryItem*>(item);
    if (!equippable || !const_cast<EquippableInventoryItem*>(equippable)->CanEquip(*this)) return false;
    const std::vector<const EquippableSlot*> slots = GetEquippableSlots(*item);
    return std::any_of(slots.begin(), slots.end(), [slot](const EquippableSlot* s) { return s->index == slot; });
}

// Guards direct placement. EquipItem and TakeOff call the base version instead, since they do
// their own checks and also handle the items that leave.
bool CharacterUI::SetItem(std::uint32_t slot, InventoryItemBase* item) {
    // A smaller bag may replace a bigger one only when the inventory has room for the slots that go.
    if (const EquippableInventoryItem* old = Equippable(Item(slot).item()); old && old != item && old->IsBag()) {
        const EquippableInventoryItem* next = Equippable(item);
        const std::uint32_t nextSlots = next ? next->ExtendBySlots() : 0;
        ItemCollectionBase* extended = extendingCollectionRef.Get();
        const std::uint32_t empty = extended ? extended->GetEmptySlotCount(true) : 0;
        // Replacing a bag of 9 by one of 4 needs 5 empty inventory slots: 4 + 5 is not below 9,
        // while 4 + 4 is. Clearing the slot counts as a bag of 0, so all 9 must be empty.
        if (nextSlots + empty < old->ExtendBySlots()) return false;
    }
    if (const EquippableInventoryItem* next = Equippable(item); next && !CanEquipInSlot(*SlotAt(slot), *next))
        return false;
    if (!ItemCollectionBase::SetItem(slot, item)) return false;
    QueueArmourUpdate();
    return true;
}

bool CharacterUI::SwapSlots(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                            bool repaint, bool fireEvents) {
    if (!ItemCollectionBase::SwapSlots(fromSlot, toCollection, toSlot, repaint, fireEvents)) return false;
    // The visuals are swapped only when both slots belong to this collection, and only after the
    // base has made the move.
    if (&toCollection == this && character_ && character_->equipmentHandler())
        character_->equipmentHandler()->SwapItems(*this, fromSlot, toSlot);
    return true;
}

bool CharacterUI::SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2, bool repaint) {
    // Equipment does not stack, so this always swaps and always fires the events.
    return SwapSlots(slot1, collection2, slot2, repaint, true);
}

}  // namespace game
