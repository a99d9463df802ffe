/*
 * Checks how the item controller turns the model's rows into item definitions, and how item
 * objects, amounts and texts are derived from them. A definition is built on the first request for
 * its id and then shared, so the tests that change data copy a table from the model, edit it and
 * inject it whole before they ask for the item. References to currencies, equipment types, stats
 * and rarities are resolved while the definition is built. The last two tests run without the
 * fixture, and one of them depends on no controller being present.
 */
#include <gtest/gtest.h>

#include "game/items/ItemAmount.h"
#include "game/items/ItemEntity.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/runtime/Errors.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

using ItemCatalogueTest = ItemsFixture;

TEST_F(ItemCatalogueTest, DefinitionsAreMadeOnceAndSharedByIdAndName) {
    const game::IItemBase& first = controller.GetItemConfig(kWood);
    // One request creates one definition, so the other rows stay unbuilt until they are asked for.
    EXPECT_EQ(controller.CachedCount(), 1u);
    // Addresses are compared, not contents: the calls by id, by signed id, by name and by trying
    // must all return the very same object, and the cache count must stay at 1.
    EXPECT_EQ(&controller.GetItemConfig(kWood), &first);
    EXPECT_EQ(&controller.GetItemConfigById(static_cast<std::int32_t>(kWood)), &first);
    EXPECT_EQ(controller.GetItemConfigByName("wood"), &first);
    EXPECT_EQ(controller.TryGetItemConfig(kWood), &first);
    EXPECT_EQ(controller.CachedCount(), 1u);
}

TEST_F(ItemCatalogueTest, MissingIdsThrowWhereAskedForAndAnswerNoneWhereTried) {
    try {
        controller.GetItemConfig(999);
        // Reached only if the call above does not throw. The try block is used in place of
        // EXPECT_THROW so that the message can be checked too.
        ADD_FAILURE() << "no error";
    } catch (const platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Item config with id 999 not found");
    }
    EXPECT_EQ(controller.TryGetItemConfig(999), nullptr);
    EXPECT_EQ(controller.GetItemConfigByName("nothing"), nullptr);
    // The form by name returns a pointer and can answer null, while the form by id returns a
    // reference and has to throw.
    EXPECT_EQ(controller.InstantiateItemView("nothing"), nullptr);
    EXPECT_THROW(controller.InstantiateItemView(999u), platform::KeyNotFoundError);
}

TEST_F(ItemCatalogueTest, TwoRowsOfOneIdAreAnError) {
    auto rows = model.ItemConfigs();
    // Injecting replaces the whole table, so the duplicate is added to a copy of the current rows.
    rows.push_back(Row(kWood, "wood again", 5));
    model.InjectBalance(std::move(rows));
    // HasItem asks for exactly one row, so two rows of an id count the same as none.
    EXPECT_FALSE(model.HasItem(kWood));
    try {
        controller.GetItemConfig(kWood);
        ADD_FAILURE() << "no error";
    } catch (const platform::KeyNotFoundError& error) {
        // A duplicate throws the same error type as a missing id. Only the text tells the two
        // apart.
        EXPECT_STREQ(error.what(), "Item config with id 2 is not unique");
    }
}

TEST_F(ItemCatalogueTest, BlankNamesCountAsTheEmptyName) {
    for (const char* blank : {"", " ", "\t \n"}) {
        SCOPED_TRACE(std::string("'") + blank + "'");
        // No row has an empty name yet, so each blank spelling finds nothing.
        EXPECT_EQ(controller.ItemIdByName(blank), std::nullopt);
        EXPECT_EQ(controller.GetItemConfigByName(blank), nullptr);
    }
    auto rows = model.ItemConfigs();
    rows.push_back(Row(77, "", 1));
    model.InjectBalance(std::move(rows));
    // Two spaces find the row whose name is the empty string, so a blank name is reduced to the
    // empty one before it is compared with the rows.
    EXPECT_EQ(controller.ItemIdByName("  "), 77u);
}

TEST_F(ItemCatalogueTest, EachTypeLogicUsesItsTemplateAndUnknownOnesTheBase) {
    struct Case {
        std::uint32_t id;
        game::ItemTypeLogic templateOf;
    } cases[] = {{kWood, game::ItemTypeLogic::Base},         {kApple, game::ItemTypeLogic::Consumable},
                 {kGold, game::ItemTypeLogic::Currency},     {kKnife, game::ItemTypeLogic::Equipment},
                 {kPouch, game::ItemTypeLogic::Pouch},       {kOddLogic, game::ItemTypeLogic::Base}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(controller.GetItemConfig(c.id).ItemBasePrefab(), &assets.TemplateFor(c.templateOf));
    }
    // Without this check the loop above would also pass if all kinds shared a single template.
    EXPECT_NE(&assets.TemplateFor(game::ItemTypeLogic::Base), &assets.TemplateFor(game::ItemTypeLogic::Pouch));
}

TEST_F(ItemCatalogueTest, StatsPouchesAndReferencesComeFromTheirRowsInOrder) {
    const game::IItemBase& knife = controller.GetItemConfig(kKnife);
    ASSERT_EQ(knife.ItemStats().size(), 2u);
    // Stats keep the order of their rows: Durability comes first, then the hidden stat.
    EXPECT_EQ(knife.ItemStats()[0].StatDefinition->StatName, "Durability");
    // Stat values stay text in the definition, so a reader that needs a number has to convert it.
    EXPECT_EQ(knife.ItemStats()[0].value, "100");
    // The hidden stat is still part of ItemStats. It is dropped only in the display list that
    // GetInfo2 builds.
    EXPECT_EQ(knife.ItemStats()[1].StatDefinition->ID, kHiddenStat);

    const game::IItemBase& pouch = controller.GetItemConfig(kPouch);
    ASSERT_EQ(pouch.ItemsForGenerate().size(), 1u);
    const auto& entry = pouch.ItemsForGenerate()[0];
    EXPECT_EQ(entry.itemID, kApple);
    EXPECT_FLOAT_EQ(entry.chanceFactor, 0.5f);
    EXPECT_EQ(entry.minStackSize, 2u);
    EXPECT_EQ(entry.maxStackSize, 5u);

    // Wood has no stats, pouch entries or references. That gives empty lists and null pointers,
    // and as the last check shows, it is not logged as an error.
    const game::IItemBase& wood = controller.GetItemConfig(kWood);
    EXPECT_TRUE(wood.ItemStats().empty());
    EXPECT_TRUE(wood.GetInfo2().empty());
    EXPECT_TRUE(wood.ItemsForGenerate().empty());
    EXPECT_EQ(wood.Currency(), nullptr);
    EXPECT_EQ(wood.EquipmentType(), nullptr);
    EXPECT_EQ(wood.RarityConfig(), nullptr);
    ASSERT_NE(controller.GetItemConfig(kGold).Currency(), nullptr);
    EXPECT_EQ(controller.GetItemConfig(kGold).Currency()->ID, 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ItemCatalogueTest, MissingReferencesGiveNullWithAnErrorAndTheItemIsStillMade) {
    for (const char* text : {"Not found Currency Diamonds", "Not found Equipments Tail", "Not found Stat 42"}) ExpectError(text);
    auto rows = model.ItemConfigs();
    game::ItemConfig broken = Row(50, "broken", 1);
    broken.ItemCurrency = "Diamonds";
    broken.EquipmentType = "Tail";
    rows.push_back(broken);
    model.InjectBalance(std::move(rows));
    auto stats = model.StatConfigs();
    // Ties item 50 to stat 42, which has no definition.
    stats.push_back({50, 42, "1", game::StatDecoratorActionEffect::Add});
    // Both tables must be in place before the first request for item 50, since that request
    // resolves the references and caches the result.
    model.InjectBalance(std::move(stats));

    const game::IItemBase& item = controller.GetItemConfig(50);
    EXPECT_EQ(item.Currency(), nullptr);
    EXPECT_EQ(item.EquipmentType(), nullptr);
    ASSERT_EQ(item.ItemStats().size(), 1u);
    // The stat entry is kept with a null definition and not dropped, so code that walks ItemStats
    // has to check the pointer.
    EXPECT_EQ(item.ItemStats()[0].StatDefinition, nullptr);
    EXPECT_TRUE(log.Contains("Not found Currency Diamonds", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Not found Equipments Tail", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Not found Stat 42", platform::LogLevel::Error));
    EXPECT_EQ(item.Prefab(), nullptr);
    EXPECT_EQ(item.ItemIcon(), nullptr);
}

TEST_F(ItemCatalogueTest, RarityIsTheSingleRowOfTheId) {
    auto rows = model.ItemConfigs();
    // Depends on the apple being the first row of the fixture's table, as the item asked for below
    // is the apple.
    rows[0].RarityId = "rare";
    model.InjectBalance(std::move(rows));
    // The wanted rarity is the second row, so a lookup that just took the first one would fail.
    model.InjectBalance(std::vector<game::ItemRarityConfig>{{"common", "", "", "", 0, 0}, {"rare", "", "", "", 0, 0}});
    const game::IItemBase& apple = controller.GetItemConfig(kApple);
    ASSERT_NE(apple.RarityConfig(), nullptr);
    EXPECT_EQ(apple.RarityConfig()->RarityId, "rare");
}

TEST_F(ItemCatalogueTest, NewItemObjectsStartFreshAndRaiseNoInstantiationWithoutAModel) {
    int instantiated = 0;
    auto connection = controller.OnInstantiated.Connect([&](const platform::Object*) { ++instantiated; });
    game::InventoryItemBase& item = controller.InstantiateItemView(kKnife);
    EXPECT_EQ(item.ItemBase(), &controller.GetItemConfig(kKnife));
    // A new object starts as a stack of one. Its durability starts at 0, although the knife's
    // Durability stat reads 100.
    EXPECT_EQ(item.CurrentStackSize(), 1u);
    EXPECT_EQ(item.CurrentDurability, 0);
    EXPECT_EQ(item.ItemCollection, nullptr);
    EXPECT_TRUE(item.IsInstance());
    // IsInstance tells live objects from templates, and the template must still answer false after
    // objects were made.
    EXPECT_FALSE(assets.TemplateFor(game::ItemTypeLogic::Base).IsInstance());
    EXPECT_EQ(instantiated, 0);
}

TEST_F(ItemCatalogueTest, TextsComeFromTheLocalizationTable) {
    // Each term maps to a list with one text per language, here only English. The 2 in Item_2 is
    // the id of the wood.
    auto table = platform::LocalizationDatabase::FromJson(R"({"languages":[{"name":"English","code":"en"}],
      "terms":{"Items_Name/Item_2":["Wood"],"Items_Desc/Item_2":["Logs"],"Category_Name/Resources_Label":["Resources!"],
               "StatsDefinition/Stat_Durability":["Wear"]}})");
    // The texts are read from the bound table, so this comes before the first text is asked for.
    table.Bind();
    const game::IItemBase& wood = controller.GetItemConfig(kWood);
    EXPECT_EQ(wood.NameLocalize(), "Wood");
    EXPECT_EQ(wood.Description(), "Logs");
    EXPECT_EQ(wood.ItemCategoryNameLocalize(), "Resources!");
    // The table has no term for the apple. A missing term gives an empty text and not the key.
    EXPECT_EQ(controller.GetItemConfig(kApple).NameLocalize(), "");

    const game::ItemInfo info = controller.GetItemConfig(kKnife).GetInfo2();
    ASSERT_EQ(info.size(), 1u);
    // The knife has two stats but only one line here, since GetInfo2 leaves the hidden one out.
    // The title is the localized stat name, the text its raw value.
    ASSERT_EQ(info.front().size(), 1u) << "the hidden stat is left out";
    EXPECT_EQ(info.front()[0].title, "Wear");
    EXPECT_EQ(info.front()[0].text, "100");
}

TEST_F(ItemCatalogueTest, AnAmountResolvesItsDefinitionOnceAndAgainAfterANewId) {
    game::ItemAmount amount(kWood, 3);
    const game::IItemBase& wood = amount.item();
    EXPECT_EQ(&wood, &controller.GetItemConfig(kWood));
    EXPECT_EQ(amount.ItemId(), kWood);
    EXPECT_EQ(amount.Amount(), 3u);
    // A new id must drop the definition already resolved, or item() would go on returning the
    // wood.
    amount.SetItem(kApple);
    EXPECT_EQ(amount.item().ID(), kApple);
    // Setting a definition also updates the id, so ItemId and item() stay in step.
    amount.SetItem(wood);
    EXPECT_EQ(amount.ItemId(), kWood);
    amount.SetAmount(9);
    EXPECT_EQ(amount.Amount(), 9u);

    game::ItemAmount unknown(999, 1);
    // An unknown id is accepted by the constructor. The error comes only when the definition is
    // asked for.
    EXPECT_THROW(unknown.item(), platform::KeyNotFoundError);
}

TEST(ItemAmountTest, AnAmountMadeFromADefinitionNeverAsksTheCatalogue) {
    // A precondition of the test: with a controller present, the amount made by id at the end
    // could try the catalogue and fail in another way.
    ASSERT_EQ(game::ItemController::Controller(), nullptr);
    game::ItemDatabase database;
    game::ItemAssets assets(database);
    game::ItemEntity definition(assets, Row(5, "five", 3));
    game::ItemAmount amount(definition, 2);
    // The amount hands back the very object it was given and makes no copy, so the definition has
    // to outlive it.
    EXPECT_EQ(&amount.item(), &definition);
    EXPECT_EQ(amount.ItemId(), 5u);
    game::ItemAmount byId(5, 2);
    // With no catalogue at all the error is InvalidOperationError. An id that an existing
    // catalogue does not know gives KeyNotFoundError.
    EXPECT_THROW(byId.item(), platform::InvalidOperationError);
}

TEST(ItemRowsTest, RowsPrintTheirIdAndName) {
    game::ItemConfig item = Row(7, "Axe", 1);
    // The two row types print their id under different labels, ItemId here and Id below.
    EXPECT_EQ(item.ToString(), "ItemId:7 ItemName:Axe");
    game::InventoryItemConfig config;
    config.Id = 7;
    config.ItemName = "Axe";
    EXPECT_EQ(config.ToString(), "Id:7 ItemName:Axe");
    EXPECT_EQ(game::NameOf(game::ItemNameCategory::CollectiveFood), "CollectiveFood");
    // A value without a name prints as its number.
    EXPECT_EQ(game::NameOf(static_cast<game::ItemNameCategory>(40)), "40");
}

}  // namespace
}  // namespace itemstest
