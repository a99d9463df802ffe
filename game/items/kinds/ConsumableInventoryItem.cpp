/*
 * Carries out the use of a consumable by walking its stats more than once. UseHandler first turns
 * them into a decision (units to spend, buff index, blueprint id, flags), then grants, shrinks the
 * stack and calls NotifyItemUsed, which walks the stats again and applies their values to the
 * player. The two methods share the window's pendingDuration: UseHandler must store a buff's
 * duration there before NotifyItemUsed reaches StartBuff, which reads and clears it. The manager,
 * inventory, window and world are looked up anew and may be null.
 */
#include "game/items/kinds/ConsumableInventoryItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/ItemKindHelpers.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"

namespace game {
namespace {

const std::string& StatNameOf(const StatDecorator& stat) {
    // A stat may have no definition; the static empty string keeps the returned reference valid
    // after the call.
    static const std::string kNone;
    return stat.StatDefinition ? stat.StatDefinition->StatName : kNone;
}

// Using these items leaves an empty container behind.
struct Leftover {
    std::uint32_t used;
    std::uint32_t left;
};
// Using item 5 adds one item 92, and using item 12 adds one item 308, however many units the use
// spent.
constexpr Leftover kLeftovers[] = {{5, 92}, {12, 308}};

}  // namespace

std::unique_ptr<InventoryItemBase> ConsumableInventoryItem::Clone() const {
    auto copy = std::make_unique<ConsumableInventoryItem>();
    // Only the definition is handed over here; pendingBuff_ starts empty in the copy.
    copy->SetItemBase(DefinitionOrNull());
    return copy;
}

bool ConsumableInventoryItem::CanUse() const {
    if (!InventoryItemBase::CanUse()) return false;
    // Full energy refuses an item taken for its energy (an energy drink),
    // not water or food that gives a little energy beside what it is for.
    float energyGain = 0.0f, otherGain = 0.0f;
    // Kept apart from energyGain, which stays 0 for an Energy stat of zero or less; such an item
    // still has to pass the energy check.
    bool givesEnergy = false;
    for (const StatDecorator& stat : ItemStats()) {
        const std::string& name = StatNameOf(stat);
        if (name == kEnergy) {
            givesEnergy = true;
            energyGain = std::max(energyGain, stat.floatValue());
        } else if (name == kHp || name == "Food" || name == "Water") {
            otherGain = std::max(otherGain, stat.floatValue());
        }
    }
    // The largest single value on each side counts, and a tie goes to energy. Food 20 with Energy
    // 5 passes even at full energy, while Energy 20 with Water 5 goes on to the check below.
    if (!givesEnergy || otherGain > energyGain) return true;
    GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    const GameManagerEnergyController& energy = manager->Energy();
    // Any room is enough, even if part of the gain is more than fits: 99 of 100 allows the use,
    // 100 of 100 refuses it.
    return energy.MaxEnergy() - energy.Energy() > 0.0f;
}

std::int32_t ConsumableInventoryItem::UseHandler() {
    // Decide: nothing below this block changes anything.
    const std::int32_t base = InventoryItemBase::UseHandler();
    if (base < 0) return base;
    GameManager* manager = GameManager::Instance();
    // Without a window no stat is recognised as a buff and buff stays -1, which is why the grant
    // part may use window unchecked once buff is 0 or more.
    InventoryWindowBuffs* window = InventoryManager::Current() ? InventoryManager::Current()->inventoryWindow : nullptr;
    std::uint64_t amount = 1;
    std::int32_t blueprint = -1;
    std::int32_t buff = -1;
    bool companion = false;
    bool booster = false;
    for (const StatDecorator& stat : ItemStats()) {
        const std::string& name = StatNameOf(stat);
        const std::int32_t buffIndex = window ? window->BuffIndexOf(name) : -1;
        if (buffIndex >= 0) {
            if (manager && manager->Stats().Buffs()[static_cast<std::size_t>(buffIndex)].Value() > 0.0f) {
                kinds::ShowNotice(*this, "Inventory_Popup/StimulantInAction");
                return -2;
            }
            buff = buffIndex;
        } else if (name == kActivateCompanion) {
            companion = true;
            // Keeps a larger amount already set by a booster stat earlier in the list.
            amount = std::max<std::uint64_t>(1, amount);
        } else if (name == kXpBooster) {
            booster = true;
            // A booster spends its whole stack in one use, so a stack of 3 is used as 3 units and
            // passes 3 to ExtendBoostDays below.
            amount = CurrentStackSize();
        } else if (name == kLearnBlueprint) {
            blueprint = stat.intValue();
        }
    }
    if (blueprint != -1) {
        if (manager && manager->Blueprints().IsFound(blueprint)) {
            kinds::ShowNotice(*this, "Inventory_Popup/BlueprintHasBeenLearned_Label");
            return -2;
        }
        InventoryManager* inventory = InventoryManager::Current();
        // Pages are counted by item id through the inventory, so this stack alone need not hold
        // all of them; without an inventory only this stack counts.
        const std::uint32_t held = inventory ? inventory->GetItemCount(ID(), false) : CurrentStackSize();
        if (held < kPagesPerBlueprint) {
            std::string text = kinds::TranslateOr("Inventory_Popup/BlueprintRemainLearn_Label", "");
            auto replace = [&text](const std::string& key, const std::string& value) {
                // The search resumes behind the inserted value, so the loop ends even if a value
                // contains the key.
                for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
                    text.replace(at, key.size(), value);
            };
            replace("{0}", std::to_string(kPagesPerBlueprint));
            // With 1 page held, {0} becomes 4 and {1} becomes 3. held is below kPagesPerBlueprint
            // here, so the unsigned subtraction cannot wrap.
            replace("{1}", std::to_string(kPagesPerBlueprint - held));
            if (ItemWorld* world = ItemWorld::Current())
                world->langDatabase.itemCannotBeUsed.Show({ItemName(), Description(), text});
            return -2;
        }
    }
    // amount is 0 when a booster's stack is empty. Refusing that and a short stack also keeps the
    // unsigned subtraction under Consume from wrapping.
    if (CurrentStackSize() < amount || amount == 0) return -2;

    // Grant.
    pendingBuff_.clear();
    if (buff >= 0 && manager) {
        pendingBuff_ = window->buffStatNames[static_cast<std::size_t>(buff)];
        // The icon is applied before the duration step, which tests Icon() of the same buff.
        manager->Stats().Buffs()[static_cast<std::size_t>(buff)].ApplyIcon(static_cast<std::int32_t>(ID()));
        for (const StatDecorator& stat : ItemStats()) {
            if (StatNameOf(stat) != window->durationStatName) continue;
            TimedBuff& timed = manager->Stats().Buffs()[static_cast<std::size_t>(buff)];
            float& pending = window->pendingDuration[static_cast<std::size_t>(buff)];
            // A duration is stored only while none is waiting, so a second duration stat does not
            // replace a nonzero first one. It has to be in place before NotifyItemUsed runs: with
            // 600 stored, StartBuff sets the end to 600 seconds from now.
            if (timed.Icon() >= 0 && pending == 0.0f) {
                pending = stat.floatValue();
                pendingBuff_.clear();
            }
        }
    }
    if (companion) {
        if (ItemWorld* world = ItemWorld::Current(); world && world->companions) world->companions->ActivateCompanion(ID());
    }
    // Must come before the stack is reduced, since a booster's stack is 0 afterwards.
    if (booster && manager) manager->Experience().ExtendBoostDays(static_cast<std::int32_t>(CurrentStackSize()));
    if (blueprint != -1) {
        if (manager) manager->Blueprints().AddFound(blueprint);
        kinds::ShowNotice(*this, "Inventory_Popup/BlueprintLearned_Label");
    }

    // Consume.
    ItemCollectionBase* collection = ItemCollection;
    CurrentStackSize(CurrentStackSize() - static_cast<std::uint32_t>(amount));
    NotifyItemUsed(1, true);
    if (blueprint != -1) {
        // One of the four pages went with the stack reduction above, so the remaining 3 are
        // removed by id.
        if (InventoryManager* inventory = InventoryManager::Current()) inventory->RemoveItem(ID(), kPagesPerBlueprint - 1, false);
    }
    kinds::PlayItemSound(*this);
    for (const Leftover& leftover : kLeftovers)
        if (ID() == leftover.used)
            if (InventoryManager* inventory = InventoryManager::Current())
                inventory->AddItem(leftover.left, std::to_string(leftover.used), 1);
    // Runs after NotifyItemUsed, whose stat effects may have raised health. Health and radiation
    // together may not exceed kFull: if that were 100, health 90 with radiation 30 would be cut to
    // 70.
    if (manager) {
        GameManagerStatsController& vitals = manager->Stats();
        if (vitals.HP() + vitals.Radiation() > GameManagerStatsController::kFull)
            vitals.SetHp(GameManagerStatsController::kFull - vitals.Radiation(), true);
    }
    // A stack used up is gone; the caller may still read it until the frame ends.
    (void)collection;
    // The index is compared with the collection's size before the slot is read. An emptied item
    // that still sits in its slot is not destroyed here.
    const bool inSlot = ItemCollection && ItemIndex < ItemCollection->CollectionSize() &&
                        ItemCollection->Item(ItemIndex).item() == this;
    if (CurrentStackSize() == 0 && !inSlot)
        if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(this);
    // Clamped so that a huge booster stack cannot turn into a negative result, which would read as
    // a refusal.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(amount, limit));
}

// amount reaches only the base notice; the stat effects below are applied once per call whatever
// its value.
void ConsumableInventoryItem::NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) {
    InventoryItemBase::NotifyItemUsed(amount, alsoNotifyCollection);
    InventoryWindowBuffs* window = InventoryManager::Current() ? InventoryManager::Current()->inventoryWindow : nullptr;
    for (const StatDecorator& stat : ItemStats()) {
        const std::string& name = StatNameOf(stat);
        // A negative HP stat goes to the damage intake instead of the stats: HP -15 becomes 15
        // damage. The continue keeps it out of the stats even when no intake is present.
        if (name == kHp && stat.floatValue() < 0.0f) {
            if (ItemWorld* world = ItemWorld::Current(); world && world->damageIntake) {
                DamageInfo damage;
                damage.damage = platform::RoundToInt(-stat.floatValue());
                damage.source = "UseItem";
                world->damageIntake->TakeDamage(damage);
            }
            continue;
        }
        if (StatsCollection* stats = kinds::PlayerStats()) stats->Set(stat, 1.0f, true);
        if (window) {
            const std::int32_t buffIndex = window->BuffIndexOf(name);
            // Uses the duration left by UseHandler; StartBuff then resets it to 0, so the next
            // buff of this index does not inherit it.
            if (buffIndex >= 0) window->StartBuff(buffIndex, stat.floatValue());
        }
        // Energy goes to the energy controller as well, and the event is published whether or not
        // a manager was there to take the gain.
        if (name == kEnergy) {
            GameManager* manager = GameManager::Instance();
            if (manager) manager->Energy().Add(stat.floatValue(), false, ItemName());
            ItemWorld* world = ItemWorld::Current();
            if (world && world->EventBus()) {
                EnergyRestoredEvent restored;
                restored.ItemName = ItemName();
                world->EventBus()->Publish(restored);
            }
        }
    }
}

}  // namespace game
