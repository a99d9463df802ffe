/*
 * Builds the item layer by hand and checks its error log after each test. The ItemsFixture
 * constructor binds the world, fills the database, points the world at both, then hands the rows
 * to the model and initializes the controller last. Tests then take live items from Make or Put
 * and collections from MakeCollection. Notices land in a vector through the world's callback,
 * while logged errors go to a memory sink that TearDown compares with the texts given to
 * ExpectError.
 */
#pragma once
// A small item catalogue for the item tests: a bound ItemWorld, an item
// database with the stats the rules look for, the catalogue over hand-written
// rows, and helpers to make items and collections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Log.h"

namespace itemstest {

// Item ids of the fixture.
enum : std::uint32_t {
    kApple = 1,      // stack 20
    kWood = 2,       // stack 20
    kKnife = 3,      // stack 1, durability 100
    kVest = 4,       // stack 1, durability 99.5
    kRag = 5,        // stack 1, durability 98.5
    kBig = 6,        // stack 100000
    kPill = 7,       // consumes 10 Energy (Decrease)
    kOddLogic = 8,   // TypeLogic 7
    kPouch = 9,      // yields apples 2..5
    kGold = 10,      // a currency item
};

// These numbers become the ID of the definitions built in the ItemsFixture constructor, and the
// stat rows refer to them by the same numbers.
enum : std::int32_t { kDurabilityStat = 1, kEnergyStat = 2, kHiddenStat = 3 };

// The smallest possible owner of stats: the collection is public and starts with no provider
// attached, so a test fills it directly.
class CharacterStats : public game::ICharacterStats {
public:
    game::StatsCollection& Stats() override { return stats; }
    const game::StatsCollection& Stats() const override { return stats; }
    game::StatsCollection stats;
};

// Sets only the fields that most rows share. Anything else keeps its ItemConfig default, so a
// caller that needs a currency or an equipment type writes it into the row afterwards.
inline game::ItemConfig Row(std::uint32_t id, std::string name, std::uint32_t stack,
                            game::ItemTypeLogic logic = game::ItemTypeLogic::Base,
                            game::ItemNameCategory category = game::ItemNameCategory::Resources) {
    game::ItemConfig row;
    row.ItemId = id;
    row.ItemName = std::move(name);
    row.MaxStackSize = stack;
    row.TypeLogic = logic;
    row.ItemNameCategory = category;
    return row;
}

// The item layer of a test: a bound-able world, a bus, an item database and a
// catalogue over hand-written rows, with helpers to make items and collections.
// Fixtures of other folders (crafting) hold it beside their own engine.
struct ItemCatalogueParts {
    // A live item of the world.
    game::InventoryItemBase& Make(std::uint32_t id, std::uint32_t stack = 1) {
        game::InventoryItemBase& item = controller.InstantiateItemView(id);
        item.CurrentStackSize(stack);
        return item;
    }

    // Name and size are set before Awake, which is called by hand because the collection is
    // created as a plain object. It is static, so it needs no catalogue.
    static std::unique_ptr<game::ItemCollectionBase> MakeCollection(std::uint32_t slots, std::string name = "Bag") {
        auto collection = std::make_unique<game::ItemCollectionBase>();
        collection->collectionName = std::move(name);
        collection->InitialCollectionSize(slots);
        collection->Awake();
        return collection;
    }

    // Places a live item straight into a slot (no add rules).
    game::InventoryItemBase& Put(game::ItemCollectionBase& collection, std::uint32_t slot, std::uint32_t id,
                                 std::uint32_t stack) {
        game::InventoryItemBase& item = Make(id, stack);
        // A refused placement marks the test as failed but does not stop it, so the item is still
        // returned.
        EXPECT_TRUE(collection.SetItem(slot, &item));
        return item;
    }

    // The declaration order matters from database on: assets, model and controller are each built
    // from the member before them, and are destroyed in the opposite order. The world comes first
    // and so goes away last.
    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemDatabase database;
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
};

// The catalogue parts are a base class, so they exist before the log sink is installed. The
// constructor body runs after both, which means errors logged while the catalogue is filled count
// for the test as well.
class ItemsFixture : public ::testing::Test, protected ItemCatalogueParts {
protected:
    ItemsFixture() {
        world.Bind();
        database.statDefinitions = {
            MakeStat(kDurabilityStat, "Durability", "Item", true),
            MakeStat(kEnergyStat, "Energy", "Vitals", true),
            MakeStat(kHiddenStat, "Secret", "Item", false),
        };
        database.currencies = {Currency(1, "Gold", "gold", "gold")};
        world.itemDatabase = &database;
        // Index 0 is Durability because it stands first in the list above. The pointer leads into
        // that list, so keep the order and do not replace or grow the list afterwards.
        world.durabilityStat = &database.statDefinitions[0];
        world.eventBus = &bus;
        world.showNotice = [this](const game::InventoryNotice& notice) { notices.push_back(notice); };

        std::vector<game::ItemConfig> rows = {
            Row(kApple, "apple", 20, game::ItemTypeLogic::Consumable, game::ItemNameCategory::Food),
            Row(kWood, "wood", 20),
            Row(kKnife, "knife", 1, game::ItemTypeLogic::Equipment, game::ItemNameCategory::Weapons),
            Row(kVest, "vest", 1, game::ItemTypeLogic::Equipment, game::ItemNameCategory::Clothes),
            Row(kRag, "rag", 1),
            Row(kBig, "big", 100000),
            Row(kPill, "pill", 10, game::ItemTypeLogic::Consumable, game::ItemNameCategory::Heal),
            Row(kOddLogic, "odd", 5, static_cast<game::ItemTypeLogic>(7)),
            Row(kPouch, "pouch", 5, game::ItemTypeLogic::Pouch),
            Row(kGold, "gold", 9999, game::ItemTypeLogic::Currency, game::ItemNameCategory::Money),
        };
        // This relies on gold being the last row. A row added after it would receive the currency
        // instead. The text has to match the Name of the currency defined above.
        rows.back().ItemCurrency = "Gold";
        model.InjectBalance(std::move(rows));
        // Stat values are given as text, fractions included, and the effect says how they apply.
        // The knife carries a second stat whose definition has ShowInUI off, so one item covers
        // both the shown and the hidden case.
        model.InjectBalance(std::vector<game::StatConfig>{
            {kKnife, kDurabilityStat, "100", game::StatDecoratorActionEffect::Add},
            {kKnife, kHiddenStat, "7", game::StatDecoratorActionEffect::Add},
            {kVest, kDurabilityStat, "99.5", game::StatDecoratorActionEffect::Add},
            {kRag, kDurabilityStat, "98.5", game::StatDecoratorActionEffect::Add},
            {kPill, kEnergyStat, "10", game::StatDecoratorActionEffect::Decrease},
        });
        model.InjectBalance(std::vector<game::PouchItemConfigs>{{kPouch, kApple, 0.5f, 2, 5}});
        // Runs after the items, stats and pouches are all in the model.
        controller.Initialize();
    }

    // Every logged error must be one the test announced.
    void TearDown() override {
        // An error is accepted if it contains one of the announced texts, so one text can cover
        // several errors. An announced error that never occurs does not fail the test. A derived
        // fixture with its own TearDown must call this one to keep the check.
        for (const auto& entry : log.Errors()) {
            bool announced = false;
            for (const auto& text : expectedErrors) announced = announced || entry.message.find(text) != std::string::npos;
            EXPECT_TRUE(announced) << "unexpected error: " << entry.message;
        }
    }
    // May be called before or after the error is logged, since the comparison waits for TearDown.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

    static game::CurrencyDefinition Currency(std::uint32_t id, std::string name, std::string single, std::string plural) {
        game::CurrencyDefinition currency;
        currency.ID = id;
        currency.Name = std::move(name);
        currency.singleName = std::move(single);
        currency.pluralName = std::move(plural);
        return currency;
    }

    // The maximum is 100 for each stat, which is also the highest value the rows use: the knife's
    // durability.
    static game::StatDefinition MakeStat(std::int32_t id, std::string name, std::string category, bool show) {
        game::StatDefinition stat;
        stat.ID = id;
        stat.StatName = std::move(name);
        stat.Category = std::move(category);
        stat.ShowInUI = show;
        stat.MaxValue = 100;
        return stat;
    }

    // The cast to a reference throws std::bad_cast if the slot is of another type, so a wrong
    // assumption ends the test at once.
    game::CollectionSlot& SlotOf(game::ItemCollectionBase& collection, std::uint32_t slot) {
        return dynamic_cast<game::CollectionSlot&>(collection.Item(slot));
    }

    // The scope refers to the sink, so it is declared after it and destroyed before it.
    platform::MemoryLogSink log;
    platform::ScopedLogSink logScope{log};
    std::vector<game::InventoryNotice> notices;
    std::vector<std::string> expectedErrors;
};

}  // namespace itemstest
