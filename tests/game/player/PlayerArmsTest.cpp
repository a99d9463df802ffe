// The character with real weapons: what each weapon's stats make of range,
// damage and speed, water and wear per blow, the area weapon, shots without
// ammunition, a weapon that breaks with a spare and a weapon on the skill bar,
// armour wear and the gas mask, and the corpse that holds each carried item once.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "game/player/CombatRules.h"
#include "tests/game/player/PlayerArmsWorld.h"

namespace playertest {
namespace {

using game::DamageType;
using game::EquipmentSlotKind;
using game::WeaponKind;
using platform::Vector3;

// Puts weapons and armour through the inventory's own Use and checks what the character makes of
// them in fights. Strike delivers a blow or shot, after which health, water, wear and ammunition
// are read back from the enemy, the stats and the item objects. Carried and
// ExpectEachObjectInOneSlot take stock of the bag and the equipment, so swaps and death can be
// checked for duplicated or vanished units. Wear is counted upwards in CurrentDurability: 0 is
// new, and a higher number is nearer to breaking.
class PlayerArmsTest : public PlayerArmsWorld {
protected:
    // Units per item id in the player's collections and equipment (the skill bar only points).
    std::map<std::uint32_t, std::uint32_t> Carried() const {
        // Sums by id, so two stacks of one item become a single figure. An id with no units has no
        // entry, which matters when maps are compared.
        std::map<std::uint32_t, std::uint32_t> units;
        for (const game::ItemCollectionBase* collection : {static_cast<const game::ItemCollectionBase*>(&inventory),
                                                           static_cast<const game::ItemCollectionBase*>(&equipment)})
            for (const auto& slot : collection->Items())
                if (const game::InventoryItemBase* item = slot->item()) units[item->ID()] += item->CurrentStackSize();
        return units;
    }
    // Every live item object lies in exactly one slot of the inventory or the equipment.
    void ExpectEachObjectInOneSlot() const {
        // A multiset keeps repeated pointers, so one object lying in two slots is counted twice
        // and fails below; a plain set would hide it.
        std::multiset<const game::InventoryItemBase*> seen;
        for (const game::ItemCollectionBase* collection : {static_cast<const game::ItemCollectionBase*>(&inventory),
                                                           static_cast<const game::ItemCollectionBase*>(&equipment)})
            for (const auto& slot : collection->Items())
                if (const game::InventoryItemBase* item = slot->item()) seen.insert(item);
        for (const game::InventoryItemBase* item : seen) EXPECT_EQ(seen.count(item), 1u) << item->ItemName();
    }
};

TEST_F(PlayerArmsTest, EachWeaponsStatsBecomeRangeDamageAndSpeed) {
    game::PlayerMainCharacterController& player = MakeFighter();
    // A value that no weapon in the table has, so the bat's expected 2.25 can come from nowhere
    // but the player's own stat.
    player.GetComponent<game::InventoryPlayer>()->Stats().Get("Combat", "Range")->SetCurrentValueRaw(2.25f, false);
    player.GetComponent<game::InventoryPlayer>()->Stats().Get("Combat", "AttackSpeed")->SetCurrentValueRaw(1, false);
    // One weapon and the figures the character must show while holding it.
    struct Case {
        const char* name;
        std::uint32_t weapon;  // 0: bare hands
        float range;
        std::int32_t damage;
        float speed;
        WeaponKind kind;
        game::WeaponAnimationTypes types;
    };
    // The flamethrower and the bare hands share the types {-1, 0}, yet the flamethrower keeps
    // range 5 and damage 35: having no type must not be taken for having no weapon.
    const Case cases[] = {
        {"bare hands", 0, 1.1f, 6, 0.9f, WeaponKind::Melee, {-1, 0}},
        {"machete", kMachete, 1.5f, 5, 1.3f, WeaponKind::Melee, {7, 9}},
        {"a bat without range and speed stats takes the player's own", kBat, 2.25f, 5, 1, WeaponKind::Melee, {7, 2}},
        {"pistol", kPistol, 12, 20, 1.2f, WeaponKind::Ranged, {6, 0}},
        {"the flamethrower keeps its stats without a type", kFlamer, 5, 35, 2, WeaponKind::Melee, {-1, 0}},
        {"the area weapon", kLauncher, 15, 30, 1, WeaponKind::Ranged, {8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Using the held weapon takes it off, so each row starts from an empty slot and inherits
        // nothing from the row before.
        if (auto* held = manager.GetEquippedItem(EquipmentSlotKind::Weapon)) {
            ASSERT_EQ(held->Use(), 1);
        }
        if (c.weapon != 0)
            Wield(player, c.weapon, 5);
        else
            player.ApplyWeaponStats(0);
        EXPECT_FLOAT_EQ(player.AttackRange(), c.range);
        EXPECT_EQ(player.Damage(), c.damage);
        EXPECT_FLOAT_EQ(player.AttackSpeed(), c.speed);
        // The animator holds its own copy of the speed, and the two have to agree.
        EXPECT_FLOAT_EQ(player.GetComponent<platform::Animator>()->GetFloat("AttackSpeed"), c.speed);
        EXPECT_EQ(player.HeldWeaponKind(), c.kind);
        EXPECT_EQ(player.WeaponTypes(), c.types);
    }
}

TEST_F(PlayerArmsTest, ABlowCostsWaterAndWearsTheWeaponAndWaterGoesBelowZero) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EquippableInventoryItem& machete = Wield(player, kMachete);
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(1, 0, 0));
    Step();
    // Confirms the zombie was picked as the target before the blow, so a failure below is about
    // the blow and not the aim.
    ASSERT_EQ(player.Target(), &zombie);
    Strike(player, zombie, false);
    // Damage 5 from 100 leaves 95; the same blow costs one unit of water and one point of wear.
    EXPECT_EQ(zombie.Health, 95);
    EXPECT_FLOAT_EQ(Water(), 99);
    EXPECT_EQ(machete.CurrentDurability, 1);
    // Starts the second blow with no water, to show that the cost is still taken and not clamped:
    // 0 - 1 = -1.
    game::GameManager::Instance()->Stats().SetWater(0, true);
    Strike(player, zombie, false);
    EXPECT_FLOAT_EQ(Water(), -1) << "stored as it comes";
}

TEST_F(PlayerArmsTest, AShotWithoutAmmunitionCostsNothingAndStops) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EquippableInventoryItem& pistol = Wield(player, kPistol);
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(5, 0, 0));
    Step();
    // With no rounds carried the shot is refused as a whole: no damage, no water, no wear, and the
    // held attack is dropped so that it does not go on trying.
    Strike(player, zombie, true);
    EXPECT_EQ(zombie.Health, 100);
    EXPECT_FLOAT_EQ(Water(), 100);
    EXPECT_EQ(pistol.CurrentDurability, 0);
    EXPECT_FALSE(player.AttackHeld());

    // Exactly one round, so the same shot now succeeds and leaves a count of 0. Damage 20 takes
    // the zombie from 100 to 80.
    Give(kRounds, 1, 3);
    Strike(player, zombie, true);
    EXPECT_EQ(zombie.Health, 80);
    EXPECT_FLOAT_EQ(Water(), 99);
    EXPECT_EQ(pistol.CurrentDurability, 1);
    EXPECT_EQ(inventory.GetItemCount(kRounds), 0u);
}

TEST_F(PlayerArmsTest, TheAreaWeaponHitsEveryEnemyWithinFiveOfTheTargetAndAtMostFifty) {
    game::PlayerMainCharacterController& player = MakeFighter();
    Wield(player, kLauncher);
    game::EnemyCharacter& target = Enemy("Target", Vector3(6, 0, 0));
    // Ten from the player but 4 from the target: the radius of 5 is measured from the target.
    game::EnemyCharacter& near = Enemy("Near", Vector3(10, 0, 0));
    game::EnemyCharacter& far = Enemy("Far", Vector3(11.5f, 0, 0));
    // Has a collider but is no enemy, so the area search finds it and must pass over it without
    // harm.
    platform::GameObject& crate = platform::GameObject::Create("Crate");
    crate.GetTransform().SetPosition(Vector3(7, 0, 0));
    crate.AddComponent<platform::SphereCollider>();
    Step();
    ASSERT_EQ(player.Target(), &target);
    Strike(player, target, true);
    EXPECT_EQ(target.Health, 70);
    EXPECT_EQ(near.Health, 70);
    EXPECT_EQ(far.Health, 100) << "5.5 from the target";

    std::vector<game::EnemyCharacter*> crowd;
    // Sixty enemies spread over z from 0 to 2.95, all within the radius, so the search finds more
    // than its buffer can hold.
    for (int i = 0; i < 60; ++i) crowd.push_back(&Enemy("Crowd", Vector3(6, 0, 0.05f * static_cast<float>(i))));
    Step();
    Strike(player, target, true);
    const auto hit = std::count_if(crowd.begin(), crowd.end(), [](auto* e) { return e->Health < 100; });
    EXPECT_LE(hit, 50) << "the buffer holds 50 colliders";
    // 50 less the target, the near one and the crate leaves 47 for the crowd; the bound of 46
    // allows for one place more.
    EXPECT_GE(hit, 46) << "the rest of the 50 are the target, the near one and the crate";
}

TEST_F(PlayerArmsTest, ABrokenWeaponGivesWayToOneWeaponAndNoUnitIsMadeOrLost) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EquippableInventoryItem& machete = Wield(player, kMachete);
    machete.CurrentDurability = 2;  // the next blow breaks it
    game::InventoryItemBase& spare = Give(kMachete, 1, 1);
    game::InventoryItemBase& bat = Give(kBat, 1, 2);
    Give(kWood, 30, 3);
    // The bar is given a pointer to the bat that lies in the bag, not a second bat. It is set
    // directly on the slot, so the player is told to refresh.
    skillbar.Item(0u).item(&bat);
    player.RefreshPocketItem();
    auto before = Carried();
    game::EnemyCharacter& zombie = Enemy("Zombie", Vector3(1, 0, 0));
    Step();
    Strike(player, zombie, false);
    Step();
    // Both a spare machete and the bar's bat are at hand here, so this fixes the order of choice:
    // same weapon first, skill bar second.
    EXPECT_EQ(manager.GetEquippedItem(EquipmentSlotKind::Weapon), &spare) << "the spare of the same weapon goes on";
    // Two machetes were carried, one held and one in the bag; one broke, so 1 must be left and
    // everything else is unchanged.
    before[kMachete] -= 1;  // the broken one
    EXPECT_EQ(Carried(), before);
    ExpectEachObjectInOneSlot();
    EXPECT_EQ(inventory.GetItemCount(kBat), 1u) << "the skill bar's weapon stays in the bag";
    EXPECT_EQ(skillbar.Item(0u).item(), &bat);

    // Without a spare, the skill bar's weapon goes on, out of its bag slot.
    spare.CurrentDurability = 2;
    before = Carried();
    Strike(player, zombie, false);
    Step();
    EXPECT_EQ(manager.GetEquippedItem(EquipmentSlotKind::Weapon), &bat);
    // Erased rather than lowered to 0, because Carried has no entry for an id without units and a
    // zero entry would make the maps differ.
    before.erase(kMachete);  // the last machete broke
    EXPECT_EQ(Carried(), before);
    // The bat moved from the bag to the hand; had it stayed in its old slot as well, it would be
    // found twice here.
    ExpectEachObjectInOneSlot();
}

TEST_F(PlayerArmsTest, HitsWearTheArmourAndTheGasMaskTakesTheGas) {
    game::PlayerMainCharacterController& player = MakeFighter();
    game::EquippableInventoryItem& mask = Equippable(kGasMask, 0);
    game::EquippableInventoryItem& vest = Equippable(kVest, 1);
    ASSERT_EQ(mask.Use(), 1);
    ASSERT_EQ(vest.Use(), 1);
    // Hands the armour stat that the worn pieces produced to the character, so the expected damage
    // below is reckoned with a real armour value.
    player.ApplyArmourStat(player.GetComponent<game::InventoryPlayer>()->Stats().Get("Combat", "Armor")->currentValue());
    ASSERT_TRUE(player.GasMask());
    game::DamageInfo gas;
    gas.damage = 10;
    gas.type = DamageType::ToxicGas;
    // With the mask on the gas takes no health at all, and the mask pays with one point of wear.
    EXPECT_EQ(player.TakeDamage(gas), 0);
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->Stats().HP(), 100);
    EXPECT_EQ(mask.CurrentDurability, 1);
    EXPECT_EQ(vest.CurrentDurability, 0) << "only the mask wears";

    game::DamageInfo bite;
    bite.damage = 20;
    bite.type = DamageType::Hit;
    const std::int32_t taken = player.TakeDamage(bite);
    // The expected value comes from the shared combat rule, so this checks that TakeDamage feeds
    // it the right armour and resistance, not the formula itself.
    EXPECT_EQ(taken, game::combat::DamageTaken(20, DamageType::Hit, player.Armour(), player.Resistance()));
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->Stats().HP(), static_cast<float>(100 - taken));
    // A plain hit wears both pieces: the mask goes from 1 to 2, the vest from 0 to 1.
    EXPECT_EQ(mask.CurrentDurability, 2);
    EXPECT_EQ(vest.CurrentDurability, 1);

    gas.type = DamageType::Radiation;
    player.TakeDamage(gas);
    EXPECT_EQ(vest.CurrentDurability, 1) << "radiation wears nothing";
}

// The corpse holds a copy of each carried object once: the skill bar's item is
// a stack of the bag, not an item of its own.
TEST_F(PlayerArmsTest, TheCorpseHoldsWhatThePlayerCarriedIdById) {
    game::PlayerMainCharacterController& player = MakeFighter();
    Wield(player, kMachete).CurrentDurability = 1;
    ASSERT_EQ(Equippable(kVest, 0).Use(), 1);
    Give(kWood, 30, 1);
    game::InventoryItemBase& apples = Give(kApple, 7, 2);
    Give(kRounds, 12, 3);
    // The same object is now reachable from the bag and from the bar. A corpse filled from both
    // would hold 14 apples.
    skillbar.Item(0u).item(&apples);
    const auto carried = Carried();

    game::DamageInfo blow;
    blow.damage = 500;
    blow.type = DamageType::Hit;
    // Far more than the full health of 100, so the one call kills, and the corpse is read without
    // stepping a frame.
    player.TakeDamage(blow);
    // The search includes inactive children, so a box that exists but was not switched on fails at
    // the ActiveSelf check and not as a null.
    auto* box = player.GetComponentInChildren<game::BoxTrigger>(true);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->GetGameObject().ActiveSelf());
    std::map<std::uint32_t, std::uint32_t> corpse;
    for (const auto& item : box->Items()) {
        ASSERT_TRUE(item);
        // Summed by id in the same way as Carried, so the two maps can be compared however the
        // units are split into stacks.
        corpse[item->ID()] += item->CurrentStackSize();
        EXPECT_EQ(item->ItemCollection, nullptr) << "copies lie in no collection";
    }
    // The worn pieces break on the killing blow's wear only if worn out; here they stay.
    EXPECT_EQ(corpse, Carried());
    // Exactly the 7 given, which is the figure that would double if the bar were counted.
    EXPECT_EQ(corpse[kApple], 7u);
    (void)carried;
}

} // namespace
} // namespace playertest
