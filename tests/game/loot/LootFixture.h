/*
 * Builds the surroundings the loot tests share and gives them short calls for making, opening,
 * closing and counting boxes. The constructor fills the item database, starts the item layer,
 * registers the inventory and then creates the window, so that a box made later finds all of them.
 * The destructor goes the other way and unbinds the manager last. Tests may destroy boxes or the
 * window themselves, so the fixture tracks these objects through weak references.
 */
#pragma once
// A location's loot side for the loot tests: a headless engine with its own
// PrefsStore tables, a small item catalogue, the player's inventory (a loot
// collection of the inventory manager), the shared loot window and a box
// factory. The player is a stand-in whose auto-collect mode the test sets.

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/InventoryUI.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "game/loot/HackLootContainerView.h"
#include "game/loot/HackLootModel.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"
#include "tests/game/GameWorld.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/items/ItemsFixture.h"
#include "game/loot/LootWindow.h"
#include "ui/windows/UIWindow.h"

namespace loottest {

// Ids start at 1 because 0 stands for an empty cell in MakeBox and Ids. The stack sizes noted here
// have to match the rows given to InjectBalance.
enum : std::uint32_t {
    kApple = 1,   // stack 10
    kWood = 2,    // stack 10
    kKnife = 3,   // stack 1, durability 100
    kStone = 4,   // stack 50
    kNails = 5,   // stack 10
};
// A separate enum, since currency ids are their own number space: kGold and kApple are both 1.
enum : std::uint32_t { kGold = 1 };

class StandInPlayer : public game::ILootPlayer {
public:
    bool IsAutoCollectEnabled() const override { return autoCollect; }
    // Keeps the last value it was given, so a test can see whether a box has released the player.
    void SetInteractionFlag(bool value) override { interacting = value; }
    bool autoCollect = false;
    bool interacting = false;
};

// Raw draws that give the scripted values of Random::Value, then 0.5 for ever.
class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    std::uint32_t NextUInt32() override {
        // Once the script is used up the index stays at its end, so further draws give 0.5; an
        // empty script does so from the first draw.
        const float v = next_ < values_.size() ? values_[next_++] : 0.5f;
        // Scales 0..1 to a 24-bit integer, rounding to the nearest; the shift then puts it into
        // the upper bits. 0.5 gives 8388607.5 + 0.5 = 8388608, and 1.0 gives 16777215, the largest
        // value that still fits after the shift. Larger inputs are cut to 1, but negative ones
        // must not be scripted, as their conversion to unsigned is undefined.
        const double raw = std::min(static_cast<double>(v), 1.0) * static_cast<double>((1u << 24) - 1) + 0.5;
        return static_cast<std::uint32_t>(raw) << 8;
    }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

class LootWorld : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    LootWorld() {
        world.Bind();
        game::StatDefinition durability;
        durability.ID = 1;
        durability.StatName = "Durability";
        durability.Category = "Item";
        durability.ShowInUI = true;
        durability.MaxValue = 100;
        database.statDefinitions = {durability};
        game::CurrencyDefinition gold;
        gold.ID = kGold;
        gold.Name = "Gold";
        gold.singleName = gold.pluralName = "gold";
        database.currencies = {gold};
        world.itemDatabase = &database;
        // Points into the vector, so statDefinitions must not be reassigned or grow after this
        // line.
        world.durabilityStat = &database.statDefinitions[0];
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{
            itemstest::Row(kApple, "apple", 10, game::ItemTypeLogic::Consumable, game::ItemNameCategory::Food),
            itemstest::Row(kWood, "wood", 10), itemstest::Row(kKnife, "knife", 1), itemstest::Row(kStone, "stone", 50),
            itemstest::Row(kNails, "nails", 10)});
        model.InjectBalance(std::vector<game::StatConfig>{{kKnife, 1, "100", game::StatDecoratorActionEffect::Add}});
        controller.Initialize();
        manager.Bind();
        inventory.collectionName = "Inventory";
        // Name and size are set before Awake runs, and the collection is registered with the
        // manager only after it.
        inventory.InitialCollectionSize(8);
        inventory.Awake();
        manager.AddLootCollection(inventory);
        windowObject.AddComponent<game::inventory::LootWindow>();
        // One step lets the window component start before a test calls Window() or makes a box.
        Step();
    }
    ~LootWorld() override {
        // Boxes and the window go before the item layer does.
        DestroyAllBoxes();
        // A test may have destroyed the window already. The plain reference would dangle then,
        // while the weak one tests as null.
        if (windowObject_) platform::DestroyImmediate(*windowObject_);
        if (hacking_) platform::DestroyImmediate(hacking_->GetGameObject());
        // The opener outlives the test and may hold a lambda that refers to the test's local
        // variables.
        game::HackLootModel::ShopOpener() = nullptr;
        manager.Unbind();
    }

    // Requires a living window: the pointer is dereferenced without a check.
    game::BoxUI& Window() { return *manager.lootWindow; }
    // The scene's hack controller over the fixture's coins, made on first use.
    game::HackLootModel& Hacking() {
        if (!hacking_) {
            hacking_ = &platform::GameObject::Create("HackLoot").AddComponent<game::HackLootModel>();
            // The bus and the currency are handed over before Initialize. Later calls return the
            // same object for as long as it lives.
            hacking_->SetEventManager(&bus);
            hacking_->currency = &currency;
            hacking_->Initialize();
        }
        return *hacking_.Get();
    }
    game::HackLootContainerView& Hack() { return *manager.hackLootWindow; }

    // A started box holding a stack of each (id, amount); id 0 leaves a cell empty.
    game::BoxTrigger& MakeBox(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& cells,
                              std::int32_t maxCells = game::BoxTrigger::kDefaultCells) {
        auto& go = platform::GameObject::Create("Box");
        auto& box = go.AddComponent<game::BoxTrigger>();
        // Numbered by the current list length, so names differ among the listed boxes but start
        // again at 0 after DestroyAllBoxes.
        box.uniqueName = "Box " + std::to_string(boxes_.size());
        box.MaxCells = maxCells;
        box.player = &player;
        game::ItemCells items;
        for (const auto& [id, amount] : cells) items.emplace_back(id ? &Make(id, amount) : nullptr);
        // Items, size and player are set before the step below, so the box starts with them in
        // place.
        box.SetItems(std::move(items));
        // Listed before the step, so the box is tracked even if it destroys itself while starting.
        boxes_.emplace_back(&go);
        Step();
        return box;
    }
    void DestroyAllBoxes() {
        // Weak: a box may have destroyed itself (emptied, rolled nothing).
        for (const auto& go : boxes_)
            if (go) platform::DestroyImmediate(*go);
        boxes_.clear();
    }
    void Open(game::BoxTrigger& box) { box.OnTriggerUsed(nullptr); }
    void Close(game::BoxTrigger& box) { box.OnTriggerUnUsed(nullptr); }

    // Units of each id in a collection / a box.
    static std::map<std::uint32_t, std::uint32_t> Count(const game::ItemCollectionBase& collection) {
        // Several stacks of one id are added up, and an absent id has no entry, so an empty
        // collection compares equal to an empty map.
        std::map<std::uint32_t, std::uint32_t> counts;
        for (const auto& slot : collection.Items())
            if (const game::InventoryItemBase* item = slot->item()) counts[item->ID()] += item->CurrentStackSize();
        return counts;
    }
    static std::map<std::uint32_t, std::uint32_t> Count(const game::ItemCells& cells) {
        std::map<std::uint32_t, std::uint32_t> counts;
        for (const auto& cell : cells)
            if (cell) counts[cell->ID()] += cell->CurrentStackSize();
        return counts;
    }
    static std::vector<std::uint32_t> Ids(const game::ItemCells& cells) {
        std::vector<std::uint32_t> ids;
        // Unlike Count, this keeps positions: empty, apple, empty becomes 0, 1, 0.
        for (const auto& cell : cells) ids.push_back(cell ? cell->ID() : 0);
        return ids;
    }

    game::InventoryManager manager;
    game::InventoryUI inventory;
    StandInPlayer player;
    platform::GameObject& windowObject = platform::GameObject::Create("LootWindow");
    // Must stay below windowObject, because members are initialized in the order of their
    // declaration.
    platform::WeakRef<platform::GameObject> windowObject_{&windowObject};
    game::GameManagerCurrencyController currency{nullptr, &bus};

private:
    platform::WeakRef<game::HackLootModel> hacking_;
    std::vector<platform::WeakRef<platform::GameObject>> boxes_;
};

} // namespace loottest
