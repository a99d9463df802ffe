/*
 * Sets up a player who can carry, use and wear items, then lets tests read the effects. The
 * constructor starts the game manager, binds the world, fills the catalogue, wakes the inventory
 * and the equipment and attaches the wearer last, and the destructor detaches in the opposite
 * direction. Tests place items with Give or Equippable and read results through StatValue, InSlot,
 * the recorders and the collected notices. Ids, equipment type names and slot order are shared
 * between the tables here, so a change to one usually needs a change to another.
 */
#pragma once
// The player's item side for the tests of item kinds and equipment: a running
// core with a game manager (vitals, buffs, energy, experience, blueprints), a
// bound item world and inventory manager over a small catalogue whose items
// carry the stats the kinds react to, the player's inventory (20 slots) and
// equipment (Head, Body, Legs, Boots, Weapon, Bag and a tool slot), and test
// doubles for the damage intake and the companions.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/InventoryUI.h"
#include "game/items/equipment/CharacterEquipment.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/kinds/ItemKindServices.h"
#include "game/items/kinds/ItemKindTemplates.h"
#include "game/items/stats/Stat.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace playertest {

using itemstest::ItemCatalogueParts;
using itemstest::Row;

// Item ids (5 and 12 leave 92 and 308 behind when used).
enum : std::uint32_t {
    // These ids are separate from those of the itemstest catalogue, where kKnife is 3. Only
    // ItemCatalogueParts and Row are brought in by using, so the equal names do not clash.
    kKnife = 1,
    kGoldCoins = 3,
    kBeans = 5,
    kApple = 8,
    kWaterBottle = 12,
    kEnergyDrink = 53,
    kStimulant = 19,
    kXpBooster = 50,
    kPage = 51,
    kPoison = 60,
    kWhistle = 61,   // calls a companion
    kFoodPouch = 46, // one apple stack, always
    kEmptyPouch = 47,
    kVest = 40,
    kHelmet = 41,
    kGasMask = 173,
    kPants = 42,
    kBoots = 43,
    kBag4 = 38,
    kBag6 = 72,
    kBag8 = 57,
    kBag10 = 39,
    kBag12 = 58,
    kDrill = 62,     // a tool that takes both hands: no weapon with it
    kCan = 92,
    kBottle = 308,
    kWood = 21,
    // Weapons of the fighting tests.
    kPistol = 4,
    kBat = 66,       // melee, no range stat of its own
    kMachete = 68,   // melee, 3 blows of wear
    kFlamer = 262,   // no animation type
    kLauncher = 419, // the area weapon
    kRounds = 400,
};

// Stat ids, used as the ID of the definitions and in the stat rows. They are not positions in the
// definition list: kDurability is 5 but stands at index 2.
enum : std::int32_t {
    kHpStat = 1, kEnergyStat = 2, kDurability = 5, kDamage = 6, kArmor = 10, kSlots = 11, kXpStat = 12,
    kLearnStat = 13, kCompanionStat = 14, kColdWeapons = 15, kResistanceBuff = 16, kInvisible = 17,
    kRegenerator = 18, kSpeedBuff = 19, kBuffDuration = 20, kSpeed = 21, kResistance = 24,
    kAttackSpeed = 7, kRange = 8, kWeaponType = 9,
};

// Keeps each hit in order and applies nothing, so a test sees exactly what was handed to the
// world's damage intake.
struct DamageRecorder : game::IDamageIntake {
    std::vector<game::DamageInfo> hits;
    void TakeDamage(const game::DamageInfo& damage) override { hits.push_back(damage); }
};

// Notes the item id of each call, so a test can check both which item called a companion and how
// often.
struct CompanionRecorder : game::ICompanionService {
    std::vector<std::uint32_t> activated;
    void ActivateCompanion(std::uint32_t itemId) override { activated.push_back(itemId); }
};

// The wearer: its stats, made from the item database.
class TestWearer : public game::ICharacterStats, public game::IEquippableCharacter {
public:
    // The stats keep a pointer to this object's own provider, so a copied or moved wearer would
    // still point at the old one. The fixture therefore holds it through a unique_ptr. The
    // provider is listed before Prepare runs and is declared before the stats, so it outlives
    // them.
    explicit TestWearer(const game::ItemDatabase& database) : provider(database) {
        stats.dataProviders.push_back(&provider);
        stats.Prepare();
    }
    game::StatsCollection& Stats() override { return stats; }
    const game::StatsCollection& Stats() const override { return stats; }
    // The same collection as Stats, so what equipment adds and what used items change meet in one
    // place, the one StatValue reads.
    game::StatsCollection* EquipmentStats() override { return &stats; }
    // The wearer offers no handler, so equipment has to work here without one.
    game::CharacterEquipmentHandlerBase* equipmentHandler() override { return nullptr; }

    game::StatsProvider provider;
    game::StatsCollection stats;
};

// The equipment, noting the source of what it receives.
class RecordingEquipment : public game::CharacterUI {
public:
    // Replaces the base behaviour without calling it. Only the source of the latest call is kept,
    // so check it before the next item arrives.
    void AnalyticItemReceived(const game::ItemList&, std::uint32_t, const std::string& source) override {
        lastSource = source;
    }
    std::string lastSource;
};

// Members are public so that table cases (lambdas over the fixture) reach them.
class PlayerItemsFixture : public gametest::CoreWorld, public ItemCatalogueParts {
public:
    // The order of the steps counts. Work left in the dispatcher by an earlier test is dropped
    // before the game manager takes its first step. The definitions must be in place before the
    // wearer is built from the database, and the collections are awake before the manager and the
    // wearer are connected to them.
    PlayerItemsFixture() {
        platform::MainThreadDispatcher::Clear();
        StartGameManager();
        world.Bind();
        database.statDefinitions = {
            Stat(kHpStat, "HP", "Vitals"), Stat(kEnergyStat, "Energy", "Vitals", 200), Stat(kDurability, "Durability", "Item", 100000),
            Stat(kDamage, "Damage", "Combat", 100000), Stat(kArmor, "Armor", "Combat", 1000),
            Stat(kSlots, "InventorySlots", "Item"), Stat(kXpStat, "XPBoster", "Boost"),
            Stat(kLearnStat, "LearnBlueprint", "Boost", 100000), Stat(kCompanionStat, "ActivateCompanion", "Boost"),
            Stat(kColdWeapons, "DamageColdWeapons", "Buff"), Stat(kResistanceBuff, "ResistanceDamage", "Buff"),
            Stat(kInvisible, "InvisibleGenom", "Buff"), Stat(kRegenerator, "HealthRegenerator", "Buff"),
            Stat(kSpeedBuff, "SpeedAccelerator", "Buff"), Stat(kBuffDuration, "BuffDuration", "Buff", 100000),
            Stat(kSpeed, "Speed", "Combat", 10), Stat(kResistance, "Resistance", "Combat"),
            Stat(kAttackSpeed, "AttackSpeed", "Combat"), Stat(kRange, "Range", "Combat"),
            Stat(kWeaponType, "WeaponType", "Combat"),
        };
        game::CurrencyDefinition gold;
        gold.ID = 1;
        gold.Name = "Gold";
        gold.singleName = "gold";
        gold.pluralName = "gold";
        database.currencies = {gold};
        // The names must match the equipment types written into the item rows and those of the
        // slots. Skillbar also names Weapon in its second field, which stands for the drill's rule
        // of allowing no weapon beside it.
        database.equipmentTypes = {{"Head", {}},   {"Body", {}}, {"Legs", {}},       {"Boots", {}},
                                   {"Weapon", {}}, {"Bag", {}},  {"Skillbar", {"Weapon"}}};
        // The types are handed over before the kind templates are installed on the same assets and
        // before any item is made.
        assets.equipmentTypes = database.equipmentTypes;
        game::InstallItemKindTemplates(assets);
        world.itemDatabase = &database;
        // Index 2 is Durability, after HP and Energy. Inserting a definition before it would
        // silently make another stat the durability.
        world.durabilityStat = &database.statDefinitions[2];
        // The world gets the bus from Bus(), not the bus member inherited from ItemCatalogueParts.
        // A test that listens for item events must subscribe to Bus().
        world.eventBus = &Bus();
        world.damageIntake = &damage;
        world.companions = &companions;
        world.showNotice = [this](const game::InventoryNotice& notice) { notices.push_back(notice); };
        InjectItems();
        controller.Initialize();
        manager.Bind();
        manager.inventoryWindow = &buffs;
        // The clock stands still at 1000, so buff times can be predicted. A test that needs time
        // to pass has to install another clock.
        buffs.clock = [] { return 1000; };

        // Name and size come before Awake, and the inventory joins the manager only once it is
        // awake.
        inventory.collectionName = "Inventory";
        inventory.InitialCollectionSize(20);
        inventory.Awake();
        manager.AddLootCollection(inventory);
        // The position of each entry must equal the number of its EquipmentSlotKind, because
        // InSlot uses the kind as the slot index.
        equipment.slotDefinitions = {Slot("Head", game::EquipmentSlotKind::Head), Slot("Body", game::EquipmentSlotKind::Body),
                                     Slot("Legs", game::EquipmentSlotKind::Legs), Slot("Boots", game::EquipmentSlotKind::Boots),
                                     Slot("Weapon", game::EquipmentSlotKind::Weapon), Slot("Bag", game::EquipmentSlotKind::Bag),
                                     Slot("Skillbar", game::EquipmentSlotKind::Skillbar)};
        // Bags enlarge this inventory: with its 20 slots, the InventorySlots stat of 4 on the
        // smallest bag makes 24.
        equipment.extendingCollectionRef = &inventory;
        equipment.Awake();
        manager.AddEquipmentCollection(equipment);
        wearer = std::make_unique<TestWearer>(database);
        // World and equipment both get a plain pointer, while the fixture keeps ownership.
        world.currentPlayer = wearer.get();
        equipment.character(wearer.get());
    }
    // The equipment lets go of the wearer and the manager is unbound while all of them still
    // exist. Members are destroyed in reverse order, so the wearer would otherwise vanish before
    // the equipment that points to it. Clearing the dispatcher keeps queued work from reaching the
    // next test.
    ~PlayerItemsFixture() override {
        equipment.character(nullptr);
        manager.Unbind();
        platform::MainThreadDispatcher::Clear();
    }

    // The default maximum of 100 is too low for some stats: the vest has 200 durability and the
    // stimulant a BuffDuration of 300. Such stats pass a larger maximum, so check it when adding a
    // row with a high value.
    static game::StatDefinition Stat(std::int32_t id, std::string name, std::string category, float max = 100) {
        game::StatDefinition stat;
        stat.ID = id;
        stat.StatName = std::move(name);
        stat.Category = std::move(category);
        stat.MaxValue = max;
        return stat;
    }
    // One name serves as slot name, as stem of the object name and as the only accepted equipment
    // type: "Head" gives the object "HeadSlot", which takes items of type "Head".
    static game::EquippableSlot Slot(std::string name, game::EquipmentSlotKind kind) {
        game::EquippableSlot slot;
        slot.SlotName = name;
        slot.objectName = name + "Slot";
        slot.kind = kind;
        slot.equipmentTypes = {name};
        return slot;
    }

    // Rows are made first and then completed by id, because Row has no parameter for equipment
    // type or currency. All of this must happen before the rows are moved into the model, which
    // leaves the local list unusable.
    void InjectItems() {
        using L = game::ItemTypeLogic;
        using C = game::ItemNameCategory;
        std::vector<game::ItemConfig> rows = {
            Row(kKnife, "knife", 1, L::Equipment, C::Weapons), Row(kGoldCoins, "gold", 9999, L::Currency, C::Money),
            Row(kBeans, "canned_beans", 10, L::Consumable, C::Food), Row(kApple, "apple", 10, L::Consumable, C::Food),
            Row(kWaterBottle, "water_bottle", 10, L::Consumable, C::Food),
            Row(kEnergyDrink, "energy_drink", 10, L::Consumable, C::Food),
            Row(kStimulant, "combat_stimulant", 5, L::Consumable, C::Heal), Row(kXpBooster, "xp_booster", 10, L::Consumable, C::Heal),
            Row(kPage, "blueprint_page", 10, L::Consumable), Row(kPoison, "rotten_meat", 10, L::Consumable, C::Food),
            Row(kWhistle, "whistle", 5, L::Consumable), Row(kFoodPouch, "food_pouch", 5, L::Pouch),
            Row(kEmptyPouch, "empty_pouch", 5, L::Pouch), Row(kVest, "vest", 1, L::Equipment, C::Clothes),
            Row(kHelmet, "helmet", 1, L::Equipment, C::Clothes), Row(kGasMask, "gas_mask", 1, L::Equipment, C::Clothes),
            Row(kPants, "pants", 1, L::Equipment, C::Clothes), Row(kBoots, "boots", 1, L::Equipment, C::Clothes),
            Row(kBag4, "bag4", 1, L::Equipment, C::Clothes), Row(kBag6, "bag6", 1, L::Equipment, C::Clothes),
            Row(kBag8, "bag8", 1, L::Equipment, C::Clothes), Row(kBag10, "bag10", 1, L::Equipment, C::Clothes),
            Row(kBag12, "bag12", 1, L::Equipment, C::Clothes), Row(kDrill, "drill", 1, L::Equipment, C::Weapons),
            Row(kCan, "empty_can", 20), Row(kBottle, "empty_bottle", 20), Row(kWood, "wood", 50),
            Row(kPistol, "pistol", 1, L::Equipment, C::Weapons), Row(kBat, "nail_bat", 1, L::Equipment, C::Weapons),
            Row(kMachete, "machete", 1, L::Equipment, C::Weapons), Row(kFlamer, "flamethrower", 1, L::Equipment, C::Weapons),
            Row(kLauncher, "grenade_launcher", 1, L::Equipment, C::Weapons), Row(kRounds, "rounds", 50),
        };
        // Goes through the rows and changes those with the given id. An id without a row changes
        // nothing and gives no sign, so add the row before naming its type here.
        auto equip = [&rows](std::uint32_t id, const char* type) {
            for (auto& row : rows)
                if (row.ItemId == id) row.EquipmentType = type;
        };
        // Helmet and gas mask share the Head type, so a test can replace one with the other in the
        // same slot.
        equip(kKnife, "Weapon"); equip(kVest, "Body"); equip(kHelmet, "Head"); equip(kGasMask, "Head");
        equip(kPants, "Legs"); equip(kBoots, "Boots"); equip(kDrill, "Skillbar");
        for (std::uint32_t weapon : {kPistol, kBat, kMachete, kFlamer, kLauncher}) equip(weapon, "Weapon");
        for (std::uint32_t bag : {kBag4, kBag6, kBag8, kBag10, kBag12}) equip(bag, "Bag");
        for (auto& row : rows)
            if (row.ItemId == kGoldCoins) row.ItemCurrency = "Gold";
        model.InjectBalance(std::move(rows));
        using E = game::StatDecoratorActionEffect;
        // Values are text because not all are plain numbers: the weapon type of the bat is "7-2".
        // Poison uses the same Restore effect as food but with "-10", so its sign alone makes it
        // harmful. Some stats are left out on purpose of the case: the flamethrower has no
        // WeaponType, the bat has no Range, and the helmet has no Durability while the gas mask
        // has 60.
        model.InjectBalance(std::vector<game::StatConfig>{
            {kKnife, kDamage, "12", E::Add}, {kKnife, kDurability, "60", E::Add},
            {kBeans, kHpStat, "10", E::Restore}, {kBeans, kEnergyStat, "5", E::Restore},
            {kWaterBottle, kHpStat, "2", E::Restore},
            {kEnergyDrink, kEnergyStat, "20", E::Restore},
            {kStimulant, kColdWeapons, "15", E::Restore}, {kStimulant, kBuffDuration, "300", E::Restore},
            {kXpBooster, kXpStat, "1", E::Restore}, {kPage, kLearnStat, "7", E::Restore},
            {kPoison, kHpStat, "-10", E::Restore}, {kWhistle, kCompanionStat, "1", E::Restore},
            {kVest, kArmor, "10", E::Add}, {kVest, kResistance, "4", E::Add}, {kVest, kDurability, "200", E::Add},
            {kHelmet, kArmor, "5", E::Add}, {kGasMask, kArmor, "3", E::Add}, {kGasMask, kDurability, "60", E::Add}, {kPants, kArmor, "4", E::Add},
            {kPants, kSpeed, "1", E::Add}, {kBoots, kArmor, "2", E::Add}, {kBoots, kSpeed, "2", E::Add},
            {kBag4, kSlots, "4", E::Add}, {kBag6, kSlots, "6", E::Add}, {kBag8, kSlots, "8", E::Add},
            {kBag10, kSlots, "10", E::Add}, {kBag12, kSlots, "12", E::Add}, {kDrill, kDamage, "30", E::Add},
            {kPistol, kWeaponType, "6", E::Add}, {kPistol, kDamage, "20", E::Add}, {kPistol, kRange, "12", E::Add},
            {kPistol, kAttackSpeed, "1.2", E::Add}, {kPistol, kDurability, "5", E::Add},
            {kBat, kWeaponType, "7-2", E::Add}, {kBat, kDamage, "5", E::Add}, {kBat, kDurability, "50", E::Add},
            {kMachete, kWeaponType, "7-9", E::Add}, {kMachete, kDamage, "5", E::Add}, {kMachete, kRange, "1.5", E::Add},
            {kMachete, kAttackSpeed, "1.3", E::Add}, {kMachete, kDurability, "3", E::Add},
            {kFlamer, kDamage, "35", E::Add}, {kFlamer, kRange, "5", E::Add}, {kFlamer, kAttackSpeed, "2", E::Add},
            {kFlamer, kDurability, "80", E::Add},
            {kLauncher, kWeaponType, "8", E::Add}, {kLauncher, kDamage, "30", E::Add}, {kLauncher, kRange, "15", E::Add},
            {kLauncher, kDurability, "60", E::Add},
        });
        // The food pouch has equal bounds, 3 and 3, so a test can name the exact number of apples.
        model.InjectBalance(std::vector<game::PouchItemConfigs>{{kFoodPouch, kApple, 2.0f, 3, 3},
                                                                {kEmptyPouch, kApple, 0.0f, 1, 2}});
    }

    // The object stays inactive until its components are all added, so one that looks for another
    // as it wakes can find it. Activation is followed by one step, which lets the core run before
    // the constructor goes on. The game manager belongs to its game object, and the fixture only
    // keeps a pointer.
    void StartGameManager() {
        auto& go = platform::GameObject::Create("GameManager");
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        gameManager = &go.AddComponent<game::GameManager>();
        go.AddComponent<game::NamedEventRegistry>();  // as on the shipped game manager
        go.AddComponent<game::GameManagerInventoryController>();
        go.AddComponent<game::GameManagerSceneController>();
        go.AddComponent<game::GameManagerTimeController>();
        go.AddComponent<game::ApplicationEventHub>();
        go.SetActive(true);
        Step();
    }

    // A live item placed into the inventory slot.
    game::InventoryItemBase& Give(std::uint32_t id, std::uint32_t stack = 1, std::uint32_t slot = 0) {
        // The slot defaults to 0, so a test that gives several items must name a different slot
        // for each.
        return Put(inventory, slot, id, stack);
    }
    // Makes a single piece, since equipment rows have a stack size of 1. An item of a kind that
    // cannot be equipped makes the cast throw std::bad_cast.
    game::EquippableInventoryItem& Equippable(std::uint32_t id, std::uint32_t slot = 0) {
        return dynamic_cast<game::EquippableInventoryItem&>(Give(id, 1, slot));
    }
    // Meant for the equipment, where slot index and kind agree. An empty slot gives null.
    game::InventoryItemBase* InSlot(game::ItemCollectionBase& collection, game::EquipmentSlotKind kind) {
        return collection.Item(static_cast<std::uint32_t>(kind)).item();
    }
    // Finds the definition by id and reads its current value from the wearer, so it reflects worn
    // items as well as used ones. An id without a definition gives -1.
    float StatValue(std::int32_t id) {
        for (const auto& definition : database.statDefinitions)
            if (definition.ID == id) return wearer->stats.Get(definition)->currentValue();
        return -1;
    }
    // Fills the inventory's empty slots with wood, leaving `free` empty.
    void FillInventory(std::uint32_t free) {
        // Counts the empty slots first, then fills from the front, so the free ones are the last
        // that were empty. With 20 slots and an item in slot 0, 19 are empty; a call with 2 puts
        // wood into slots 1 to 17 and leaves 18 and 19. If no more than the wanted number are
        // empty, nothing is placed.
        std::uint32_t empty = 0;
        for (const auto& slot : inventory.Items()) empty += slot->item() ? 0 : 1;
        for (std::uint32_t i = 0; i < inventory.CollectionSize() && empty > free; ++i)
            if (!inventory.Item(i).item()) {
                // 50 is the full stack of wood, so these slots have no room left for more of it.
                Put(inventory, i, kWood, 50);
                --empty;
            }
    }

    game::GameManager* gameManager = nullptr;
    game::InventoryManager manager;
    game::InventoryWindowBuffs buffs;
    DamageRecorder damage;
    CompanionRecorder companions;
    // Declared before the equipment, which keeps a pointer to it, so the inventory is destroyed
    // after the equipment.
    game::InventoryUI inventory;
    RecordingEquipment equipment;
    std::unique_ptr<TestWearer> wearer;
    std::vector<game::InventoryNotice> notices;
};

}  // namespace playertest
