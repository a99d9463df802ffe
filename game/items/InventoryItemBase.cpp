/*
 * Answers definition questions through one pointer and keeps the state of the single item beside
 * it. Use() runs the virtual UseHandler, which asks the collection first and then CanUse, and
 * announces the use only for a result of 0 or more. Wear goes through ChangeDurability, which
 * repaints the slot or, at the limit, reports the item as dropped and has the world destroy it.
 * The surroundings come from ItemWorld::Current(), which may be null, so the methods that need it
 * fall back to a refusal or a neutral answer.
 */
#include "game/items/InventoryItemBase.h"

#include "framework/events/EventManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"

namespace game {
namespace {

// Some forwarded getters return references, so their empty answers have to be objects that outlive
// the call; a temporary would dangle.
const std::string kEmptyText;
const std::vector<StatDecorator> kNoStats;
const std::vector<InventoryItemGeneratorItem> kNoGenerated;

}  // namespace

// Only the definition pointer is carried over. A derived kind that does not override this would
// clone into a plain item, which CanUse refuses.
std::unique_ptr<InventoryItemBase> InventoryItemBase::Clone() const {
    auto copy = std::make_unique<InventoryItemBase>();
    copy->SetItemBase(itemBase_);
    return copy;
}

const IItemBase* InventoryItemBase::ItemBase() const {
    if (!itemBase_) platform::Log::Error("__itemBase == null " + ObjectName(), this);
    return itemBase_;
}

// Reads itemBase_ directly on purpose: ItemName() goes through ItemBase(), which calls this method
// when the definition is missing, so using it here would recurse without end.
std::string InventoryItemBase::ObjectName() const { return itemBase_ ? itemBase_->ItemName() : "InventoryItemBase"; }

std::string InventoryItemBase::ToString() const {
    return "InventoryItem |\tName: " + ItemName() + " |\tCount: " + std::to_string(CurrentStackSize()) +
           " |\tDurability: " + std::to_string(CurrentDurability);
}

// Forwarding: every definition question goes to the definition.
const platform::Object* InventoryItemBase::Prefab() const { auto* d = ItemBase(); return d ? d->Prefab() : nullptr; }
const InventoryItemBase* InventoryItemBase::ItemBasePrefab() const { auto* d = ItemBase(); return d ? d->ItemBasePrefab() : nullptr; }
ItemTypeLogic InventoryItemBase::TypeLogic() const { auto* d = ItemBase(); return d ? d->TypeLogic() : ItemTypeLogic::Base; }
// An item without a definition answers 0, so two such items count as the same item in Equals.
std::uint32_t InventoryItemBase::ID() const { auto* d = ItemBase(); return d ? d->ID() : 0; }
const std::string& InventoryItemBase::ItemName() const { auto* d = ItemBase(); return d ? d->ItemName() : kEmptyText; }
// Without a definition the answer is still a real category, Weapons, so a caller cannot tell the
// missing case from this value alone.
ItemNameCategory InventoryItemBase::ItemNameCategory() const { auto* d = ItemBase(); return d ? d->ItemNameCategory() : game::ItemNameCategory::Weapons; }
const platform::Sprite* InventoryItemBase::ItemIcon() const { auto* d = ItemBase(); return d ? d->ItemIcon() : nullptr; }
const std::vector<StatDecorator>& InventoryItemBase::ItemStats() const { auto* d = ItemBase(); return d ? d->ItemStats() : kNoStats; }
std::uint32_t InventoryItemBase::MaxStackSize() const { auto* d = ItemBase(); return d ? d->MaxStackSize() : 0; }
bool InventoryItemBase::IsFuel() const { auto* d = ItemBase(); return d && d->IsFuel(); }
const platform::Object* InventoryItemBase::AudioClip() const { auto* d = ItemBase(); return d ? d->AudioClip() : nullptr; }
const game::EquipmentType* InventoryItemBase::EquipmentType() const { auto* d = ItemBase(); return d ? d->EquipmentType() : nullptr; }
const CurrencyDefinition* InventoryItemBase::Currency() const { auto* d = ItemBase(); return d ? d->Currency() : nullptr; }
const ItemRarityConfig* InventoryItemBase::RarityConfig() const { auto* d = ItemBase(); return d ? d->RarityConfig() : nullptr; }
const std::string& InventoryItemBase::EffectsKeys() const { auto* d = ItemBase(); return d ? d->EffectsKeys() : kEmptyText; }
const std::vector<InventoryItemGeneratorItem>& InventoryItemBase::ItemsForGenerate() const { auto* d = ItemBase(); return d ? d->ItemsForGenerate() : kNoGenerated; }
std::string InventoryItemBase::ItemCategoryNameLocalize() const { auto* d = ItemBase(); return d ? d->ItemCategoryNameLocalize() : std::string(); }
std::string InventoryItemBase::NameLocalize() const { auto* d = ItemBase(); return d ? d->NameLocalize() : std::string(); }
std::string InventoryItemBase::Description() const { auto* d = ItemBase(); return d ? d->Description() : std::string(); }
ItemInfo InventoryItemBase::GetInfo2() const { auto* d = ItemBase(); return d ? d->GetInfo2() : ItemInfo(); }

// Stack size and wear are not compared. Two stacks of one ID in different slots are equal only
// when checkLocation is false.
bool InventoryItemBase::Equals(const InventoryItemBase& other, bool checkLocation) const {
    if (ID() != other.ID()) return false;
    return !checkLocation || (ItemCollection == other.ItemCollection && ItemIndex == other.ItemIndex);
}

const StatDecorator* InventoryItemBase::FindDurabilityStat() const {
    const ItemWorld* world = ItemWorld::Current();
    if (!world || !world->durabilityStat) return nullptr;
    for (const StatDecorator& stat : ItemStats()) {
        // Matched by name, not by address, so the item's row and the world's stat may be separate
        // StatDefinition objects. The returned pointer lies in the definition's stat list and is
        // valid only as long as that list is unchanged.
        if (stat.StatDefinition && stat.StatDefinition->StatName == world->durabilityStat->StatName) return &stat;
    }
    return nullptr;
}

std::int32_t InventoryItemBase::MaxDurability() const {
    const StatDecorator* stat = FindDurabilityStat();
    // The fallback of 100 gives DurabilityPercentage a usable divisor for an item without the
    // stat; DurabilityStatValue answers 0 there, so callers can tell that the stat is absent.
    return stat ? platform::RoundToInt(stat->floatValue()) : 100;
}

std::int32_t InventoryItemBase::DurabilityStatValue() const {
    const StatDecorator* stat = FindDurabilityStat();
    return stat ? platform::RoundToInt(stat->floatValue()) : 0;
}

float InventoryItemBase::DurabilityPercentage() const {
    const std::int32_t max = MaxDurability();
    // With a maximum of 80 and wear of 20 this is 60 / 80 = 0.75. The casts come before the
    // division, since integers would give 0.
    return static_cast<float>(max - CurrentDurability) / static_cast<float>(max);
}

void InventoryItemBase::ChangeDurability(std::int32_t delta) {
    // Asks for the stat itself instead of MaxDurability(), whose fallback of 100 would let items
    // without durability wear out.
    const StatDecorator* stat = FindDurabilityStat();
    if (!stat) return;
    const std::int32_t max = platform::RoundToInt(stat->floatValue());
    if (max < 1) return;
    // Subtracting turns a negative delta into more wear: wear 60 and delta -30 give 90, which
    // breaks an item with a maximum of 80. A positive delta restores: wear 10 and delta 25 give
    // -15, stored as 0. The 64-bit type keeps extreme deltas from overflowing.
    const std::int64_t wear = static_cast<std::int64_t>(CurrentDurability) - delta;
    CurrentDurability = platform::SaturateToInt32(wear < 0 ? 0 : wear);
    if (wear >= max) {
        // A broken item leaves its collection; nothing can hold it any more, so it
        // is destroyed at the end of the frame rather than left behind unowned.
        NotifyItemDropped(nullptr);
        if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(this);
        return;
    }
    // Reached only by an item that survived; the slot has to be redrawn because the wear changed
    // without the collection being told.
    if (ItemCollection) ItemCollection->Item(ItemIndex).Repaint();
}

ItemInfo InventoryItemBase::GetInfo() const {
    ItemInfo info;
    info.push_back({ItemInfoRow("Category", NameOf(ItemNameCategory()), nullptr)});
    std::vector<ItemInfoRow> stats;
    // The first block holds the category. The stats form a second block, which is left out when no
    // stat is meant for display, so readers must not count on two blocks.
    for (const StatDecorator& stat : ItemStats()) {
        if (!stat.StatDefinition || !stat.StatDefinition->ShowInUI) continue;
        const platform::Color color = stat.StatDefinition->ColorValue();
        stats.emplace_back(stat.StatDefinition->StatName, stat.stringValue(), color, color, nullptr);
    }
    if (!stats.empty()) info.push_back(std::move(stats));
    return info;
}

bool InventoryItemBase::PickupItem(const std::string&) {
    ItemWorld* world = ItemWorld::Current();
    return world && world->addToPlayer && world->addToPlayer(*this);
}

void InventoryItemBase::NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) {
    if (ItemCollection && alsoNotifyCollection) ItemCollection->NotifyItemUsed(this, ID(), ItemIndex, amount);
}

// Checks run in order: the collection's permission, each stat the use would lower, then the kind
// of item. Although const, a refusal over a stat also shows the player a message, so this is not a
// silent query. The first uncovered stat ends the check.
bool InventoryItemBase::CanUse() const {
    if (ItemCollection && !ItemCollection->canUseItems) return false;
    const ItemWorld* world = ItemWorld::Current();
    for (const StatDecorator& stat : ItemStats()) {
        if (stat.actionEffect != StatDecoratorActionEffect::Decrease || !stat.StatDefinition) continue;
        // Without a world or a current player no cost can be covered, so an item that lowers a
        // stat is refused.
        const bool covered = world && world->currentPlayer && stat.IsCoveredBy(*world->currentPlayer);
        if (!covered) {
            if (ItemWorld* mutableWorld = ItemWorld::Current())
                mutableWorld->langDatabase.itemStatTooLow.Show(
                    {NameLocalize(), Description(), stat.StatDefinition->StatName});
            return false;
        }
    }
    return !IsPlainItem();
}

platform::Object* InventoryItemBase::Drop() {
    ItemWorld* world = ItemWorld::Current();
    return world && world->dropHandler ? world->dropHandler->Drop(*this) : nullptr;
}

std::int32_t InventoryItemBase::UseHandler() {
    // A collection that takes over the use has already dealt with it. Returning -2 then keeps
    // Use() from publishing the event for it.
    if (ItemCollection && ItemCollection->OverrideUseMethod(*this)) return -2;
    return CanUse() ? 0 : -2;
}

std::int32_t InventoryItemBase::Use() {
    const std::int32_t result = UseHandler();
    if (result >= 0) {
        if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus()) {
            ItemUsedEvent used;
            // The name is read after UseHandler has run, so a handler that uses up the item must
            // not delete it before returning.
            used.ItemName = ItemName();
            world->EventBus()->Publish(used);
        }
    }
    return result;
}

std::vector<ItemUsability> InventoryItemBase::GetUsabilities() {
    std::vector<ItemUsability> list;
    list.reserve(8);
    if (!ItemCollection) return list;
    ItemCollectionBase& collection = *ItemCollection;
    const std::uint32_t slot = ItemIndex;
    // The action captures the collection and the slot number, not the item. It therefore acts on
    // whatever lies in that slot when it is chosen, and the list must not outlive the collection.
    if (collection.canUseItems)
        list.emplace_back("Use", [&collection, slot](InventoryItemBase&) { collection.Item(slot).TriggerUse(); });
    if (CurrentStackSize() > 1 && collection.canPutItemsInCollection)
        list.emplace_back("Unstack", [&collection, slot](InventoryItemBase&) {
            collection.Item(slot).TriggerUnstack(&collection, -1);
        });
    if (collection.canDropItems)
        list.emplace_back("Drop", [&collection, slot](InventoryItemBase&) { collection.Item(slot).TriggerDrop(false); });
    return list;
}

void InventoryItemBase::NotifyItemDropped(platform::Object* droppedObj) {
    // Reports the whole stack as gone. ChangeDurability passes a null object, because a broken
    // item leaves nothing in the scene.
    if (ItemCollection) ItemCollection->NotifyItemDropped(this, ID(), CurrentStackSize(), droppedObj);
}

bool InventoryItemBase::IsInstance() const {
    // Ownership by the world decides this, so even a live object answers false while no world is
    // current.
    const ItemWorld* world = ItemWorld::Current();
    return world && world->Owns(this);
}

}  // namespace game
