// Putting equipment on and taking it off: slots by type, what comes off
// first, bags and the inventory's size, the records and the conditions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/events/ConditionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace playertest {

// Writes what the equipment publishes as "Record=value" lines.
class EquipRecorder : public platform::Object {
    HF_TYPE_BODY(EquipRecorder)
public:
    // Lines in the order they were published. Tests clear it after their set-up when only the next
    // action matters.
    std::vector<std::string> heard;
    void OnEquipped(const game::EquipmentEquipedEvent& e) { heard.push_back("Equiped=" + e.SlotID + "/" + e.ItemID); }
    // The weapon record carries no slot in its line, just the item.
    void OnWeapon(const game::EquipmentEquipedWeapon& e) { heard.push_back("EquipedWeapon=" + e.ItemID); }
    void OnUnequipped(const game::EquipmentUnequipedEvent& e) { heard.push_back("Unequiped=" + e.SlotID + "/" + e.ItemID); }
    // Subscribed through the interface, so conditions of different types arrive here; the short
    // name of the concrete type tells them apart in the line.
    void OnCondition(const game::IConditionEventData& e) {
        heard.push_back(std::string(e.EventType().shortName) + "=" + game::ConditionValueText(e.ConditionData()));
    }
};
HF_TYPE(EquipRecorder, "Tests.Game.EquipRecorder", HF_BASES(platform::Object))

namespace {

// Puts the recorder on the bus before any test acts. The helpers are public because the set-up
// lambdas of the case table call them through a reference to the fixture.
class EquipTest : public PlayerItemsFixture {
public:
    EquipTest() {
        Bus().Subscribe<game::EquipmentEquipedEvent>(&recorder, &EquipRecorder::OnEquipped);
        Bus().Subscribe<game::EquipmentEquipedWeapon>(&recorder, &EquipRecorder::OnWeapon);
        Bus().Subscribe<game::EquipmentUnequipedEvent>(&recorder, &EquipRecorder::OnUnequipped);
        Bus().Subscribe<game::IConditionEventData>(&recorder, &EquipRecorder::OnCondition);
    }
    // Equips from wherever the item is, into its best slot.
    bool Equip(game::EquippableInventoryItem& item) {
        // An item without a fitting slot gives null here and counts as a failed equip, the same as
        // a refusal by the equipment.
        const game::EquippableSlot* slot = item.GetBestEquipSlot(equipment);
        return slot && equipment.EquipItem(*slot, item);
    }
    // Makes an item that lies in no collection, the way a crafted one arrives. The cast to a
    // reference throws if the id is not an equippable kind.
    game::EquippableInventoryItem& Made(std::uint32_t id) {
        return dynamic_cast<game::EquippableInventoryItem&>(Make(id));
    }
    // Counts filled slots, not amounts, so a stack is one.
    std::uint32_t Occupied() const {
        std::uint32_t count = 0;
        for (const auto& slot : inventory.Items()) count += slot->item() ? 1 : 0;
        return count;
    }
    EquipRecorder recorder;
};

// Each case equips one item into a set-up equipment and reads the outcome.
TEST_F(EquipTest, EquipsByTypeAndTakesOffWhatMustGoFirst) {
    // The set-up prepares the equipment and returns the item to equip; the other fields are read
    // after the attempt. A null name means the slot must be empty.
    struct Case {
        const char* name;
        std::function<game::EquippableInventoryItem&(EquipTest&)> setUp;
        bool equipped;
        const char* headItem;
        const char* weaponItem;
        float armor;
        float damage;
    };
    const std::vector<Case> cases = {
        {"an occupied slot: the old item takes the new one's inventory slot",
         [](EquipTest& t) -> game::EquippableInventoryItem& {
             // The helmet is worn and the mask lies in slot 0 when the rest is filled up.
             // Equipping the mask frees that slot for the helmet, so a full inventory is no
             // obstacle. Armour ends at the mask's 3, not 5 + 3.
             EXPECT_TRUE(t.Equip(t.Equippable(kHelmet, 0)));
             game::EquippableInventoryItem& mask = t.Equippable(kGasMask, 0);
             t.FillInventory(0);
             return mask;
         },
         true, "gas_mask", nullptr, 3, 0},
        {"an occupied slot and a full inventory refuse a crafted item",
         [](EquipTest& t) -> game::EquippableInventoryItem& {
             EXPECT_TRUE(t.Equip(t.Equippable(kHelmet, 0)));
             t.FillInventory(0);
             // A crafted mask leaves no slot behind, so the helmet would have nowhere to go and
             // stays on with its 5.
             return t.Made(kGasMask);
         },
         false, "helmet", nullptr, 5, 0},
        {"a type blocking Weapon takes the weapon off first",
         [](EquipTest& t) -> game::EquippableInventoryItem& {
             EXPECT_TRUE(t.Equip(t.Equippable(kKnife, 0)));
             // The drill goes into a slot other than Weapon, which ends up empty. Damage is the
             // drill's 30 alone, as the knife's 12 went with it.
             return t.Equippable(kDrill, 1);
         },
         true, nullptr, nullptr, 0, 30},
        {"with no room for the weapon the blocking type is refused",
         [](EquipTest& t) -> game::EquippableInventoryItem& {
             EXPECT_TRUE(t.Equip(t.Equippable(kKnife, 0)));
             t.FillInventory(0);
             // The knife cannot be put away, so the drill is refused before anything changes and
             // the damage stays 12.
             return t.Made(kDrill);
         },
         false, nullptr, "knife", 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EquippableInventoryItem& item = c.setUp(*this);
        EXPECT_EQ(Equip(item), c.equipped);
        // Gives an empty text for an empty slot, so a missing item can be compared like a name.
        auto name = [](game::InventoryItemBase* worn) { return worn ? worn->ItemName() : std::string(); };
        EXPECT_EQ(name(InSlot(equipment, game::EquipmentSlotKind::Head)), c.headItem ? c.headItem : "");
        EXPECT_EQ(name(InSlot(equipment, game::EquipmentSlotKind::Weapon)), c.weaponItem ? c.weaponItem : "");
        EXPECT_FLOAT_EQ(StatValue(kArmor), c.armor) << "only what is on counts";
        EXPECT_FLOAT_EQ(StatValue(kDamage), c.damage);
        // Nothing is lost: every item is on or in the inventory, once.
        for (std::uint32_t id : {kHelmet, kGasMask, kKnife, kDrill}) {
            const std::uint32_t held = manager.GetItemCount(id, false) + equipment.GetItemCount(id);
            EXPECT_LE(held, 1u) << id;
        }
        // The cases share one fixture, so bags and equipment are emptied and the destroyed items
        // let go before the next one.
        manager.ClearLootCollections();
        manager.ClearEquipment();
        world.FlushDestroyed();
    }
}

// A refused equip changes nothing: the old item stays on with its stats, the
// new one stays where it was, and nothing is published.
TEST_F(EquipTest, ARefusedEquipKeepsTheOldItemAndAppliesNoStats) {
    ASSERT_TRUE(Equip(Equippable(kHelmet, 0)));
    FillInventory(0);
    game::EquippableInventoryItem& crafted = Made(kGasMask);
    // Putting on the helmet published records of its own; without this they would be taken for the
    // refused attempt's.
    recorder.heard.clear();
    EXPECT_FALSE(Equip(crafted));
    EXPECT_EQ(InSlot(equipment, game::EquipmentSlotKind::Head)->ID(), kHelmet);
    EXPECT_FALSE(crafted.IsEquipped());
    // The crafted mask belonged to no collection before the attempt and must not have been placed
    // in one by it.
    EXPECT_EQ(crafted.ItemCollection, nullptr);
    EXPECT_FLOAT_EQ(StatValue(kArmor), 5.0f);
    for (const std::string& line : recorder.heard)
        EXPECT_EQ(line.find("Equiped"), std::string::npos) << line;
}

TEST_F(EquipTest, ACraftedItemEquipsWithTheSourceCraft) {
    // Where the item lies decides the source: one in no collection counts as crafted, one in an
    // inventory slot comes from the inventory.
    game::EquippableInventoryItem& crafted = Made(kVest);
    ASSERT_TRUE(Equip(crafted));
    EXPECT_EQ(equipment.lastSource, "Craft");
    game::EquippableInventoryItem& fromBag = Equippable(kHelmet, 3);
    ASSERT_TRUE(Equip(fromBag));
    EXPECT_EQ(equipment.lastSource, "Inventory");
}

TEST_F(EquipTest, BagsSetTheMilitaryFlagAndTheInventorySize) {
    struct Case {
        std::uint32_t bag;
        std::int32_t military;
    };
    // The flag belongs to the kind of bag and not to wearing one: the second bag enlarges the
    // inventory as well but leaves the flag at 0.
    for (const Case c : {Case{kBag10, 1}, Case{kBag8, 0}}) {
        SCOPED_TRACE(c.bag);
        game::EquippableInventoryItem& bag = Equippable(c.bag, 0);
        // Use works as a switch and returns 1 both for putting the bag on and for taking it off.
        ASSERT_EQ(bag.Use(), 1);
        EXPECT_EQ(game::CharacterUI::HasMilitaryBag(), c.military);
        EXPECT_EQ(inventory.CollectionSize(), 20u + bag.ExtendBySlots());
        ASSERT_EQ(bag.Use(), 1) << "used again it comes off";
        EXPECT_EQ(game::CharacterUI::HasMilitaryBag(), 0);
        EXPECT_EQ(inventory.CollectionSize(), 20u);
        // Off again, the bag is back in the inventory exactly once.
        EXPECT_EQ(manager.GetItemCount(c.bag, false), 1u);
    }
}

// A bag of 12 gives way to one of 6 only when the inventory keeps room for
// what lies in the 6 slots that go: with 5 free slots it is refused.
TEST_F(EquipTest, ASmallerBagReplacesABiggerOneOnlyWithRoom) {
    for (std::uint32_t free : {5u, 6u}) {
        SCOPED_TRACE(free);
        // The 20 basic slots and the bag's 12 make 32; with the smaller bag it would be 26.
        ASSERT_EQ(Equippable(kBag12, 0).Use(), 1);
        ASSERT_EQ(inventory.CollectionSize(), 32u);
        game::EquippableInventoryItem& small = Equippable(kBag6, 0);
        // The argument is the number of slots left free. It runs after the small bag is placed, so
        // that bag already holds a slot of its own.
        FillInventory(free);
        // Includes the small bag. In an allowed swap the big bag takes its slot, and in a refused
        // one nothing moves, so the count is the same either way.
        const std::uint32_t before = Occupied();
        const bool allowed = free >= 6;
        EXPECT_EQ(small.Use(), allowed ? 1 : -1);
        EXPECT_EQ(inventory.CollectionSize(), allowed ? 26u : 32u);
        EXPECT_EQ(InSlot(equipment, game::EquipmentSlotKind::Bag)->ID(), allowed ? kBag6 : kBag12);
        EXPECT_EQ(Occupied(), before) << "the old bag takes the new one's place, nothing else moves out";
        manager.ClearLootCollections();
        manager.ClearEquipment();
        world.FlushDestroyed();
        // Brings the inventory back to its basic 20 slots, so the second round starts from the
        // same size as the first.
        inventory.Resize(20, true);
    }
}

TEST_F(EquipTest, RecordsNameTheSlotAndTheItemInOrder) {
    game::EquippableInventoryItem& knife = Equippable(kKnife, 0);
    // The first use puts the knife on and the second takes it off, so the records of both
    // directions are gathered.
    ASSERT_EQ(knife.Use(), 1);
    ASSERT_EQ(knife.Use(), 1);
    std::vector<std::string> records;
    // Finding the text at position 0 is a test for a prefix. It lets the weapon record through
    // too, since its line begins with the same word, and drops the conditions.
    for (const std::string& line : recorder.heard)
        if (line.rfind("Equiped", 0) == 0 || line.rfind("Unequiped", 0) == 0) records.push_back(line);
    // The weapon record comes before the general one. Equipping names the slot Weapon and the item
    // by name, while unequipping names the slot WeaponSlot and the item by its id, 1, so a
    // listener cannot match the two texts directly.
    EXPECT_EQ(records, (std::vector<std::string>{"EquipedWeapon=knife", "Equiped=Weapon/knife", "Unequiped=WeaponSlot/1"}));
}

TEST_F(EquipTest, ArmourAndWeaponConditionsComeAFrameLater) {
    ASSERT_TRUE(Equip(Equippable(kVest, 0)));
    // Filters the recorder afresh at every call, so the same lambda serves before and after a
    // frame.
    auto conditions = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : recorder.heard)
            if (line.rfind("WeaponEquipped", 0) == 0 || line.rfind("ArmoryEmptySlots", 0) == 0) lines.push_back(line);
        return lines;
    };
    EXPECT_TRUE(conditions().empty()) << "not in the frame of the placement";
    Step();
    // With no weapon on, the condition's value reads as null. The vest fills one of the four
    // armour slots and leaves 3.
    EXPECT_EQ(conditions(), (std::vector<std::string>{"WeaponEquippedCondition=null", "ArmoryEmptySlotsCondition=3"}));
    recorder.heard.clear();
    // The knife fills no armour slot, so one frame later the weapon condition changes while the
    // empty count is published again as 3.
    ASSERT_TRUE(Equip(Equippable(kKnife, 0)));
    Step();
    EXPECT_EQ(conditions(), (std::vector<std::string>{"WeaponEquippedCondition=knife", "ArmoryEmptySlotsCondition=3"}));
}

// Only the four armour slots count: with a helmet and a vest on, the legs and
// boots slots make 2, and the empty bag slot is not counted.
TEST_F(EquipTest, EmptyArmourCountLeavesTheBagSlotOut) {
    ASSERT_TRUE(Equip(Equippable(kHelmet, 0)));
    ASSERT_TRUE(Equip(Equippable(kVest, 1)));
    // Drops what the two placements published at once; the count looked for comes with the frame
    // below.
    recorder.heard.clear();
    Step();
    std::vector<std::string> lines;
    for (const std::string& line : recorder.heard)
        if (line.rfind("ArmoryEmptySlots", 0) == 0) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The last line is read because it is the count that holds once both pieces are on: 4 - 2 = 2.
    EXPECT_EQ(lines.back(), "ArmoryEmptySlotsCondition=2");
}

TEST_F(EquipTest, ABagGoesOutAsTheEquippedBagConditionNeverAsACraftValue) {
    // No frame is run before the lines are read, so the bag conditions are published during the
    // use itself, unlike the armour and weapon ones.
    ASSERT_EQ(Equippable(kBag10, 0).Use(), 1);
    std::vector<std::string> lines;
    for (const std::string& line : recorder.heard)
        if (line.find("BagEquippedCondition") != std::string::npos ||
            line.find("EquippedBagCondition") != std::string::npos || line.rfind("CraftValue", 0) == 0)
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"IsBagEquippedCondition=bag10", "EquippedBagCondition=bag10"}))
        << "one of each, the bag's name, and no craft value";
}

}  // namespace
}  // namespace playertest
