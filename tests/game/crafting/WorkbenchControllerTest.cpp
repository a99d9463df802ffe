// The workbench: round times, rounds caught up after the game was closed,
// room for every result row, levels, and what a restart keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/core/prefs/PrefsStore.h"
#include "tests/game/crafting/WorkbenchFixture.h"

namespace craftingtest {
namespace {

class WorkbenchControllerTest : public WorkbenchFixture {};

// Blueprint 1: 2 stone → 1 wood in 40 s (or `seconds`).
void OneRowRecipe(WorkbenchFixture& f, float seconds) {
    f.MakeCatalog({WorkbenchFixture::Recipe(1, seconds)}, {{1, 2, kStoneW}}, {{1, 1, kWood}}, "1");
}

TEST_F(WorkbenchControllerTest, RoundTimeFollowsTheSpeedFactorAndProduction) {
    MakeCatalog({Recipe(1, 60.0f), Level(10, 1, 1.5f)}, {{1, 2, kStoneW}}, {{1, 1, kWood}}, "1", "10");
    struct Case {
        float production;
        float round;
    };
    for (const Case& c : {Case{0.0f, 40.0f}, Case{-25.0f, 30.0f}}) {
        production.Value = c.production;
        game::WorkbenchController& wb = Open();
        Put(wb.craftingItemsCollection(), 0, kStoneW, 10);
        wb.StartCraftFromWindow(&BlueprintOf(1), "Bench 1");
        ASSERT_TRUE(wb.IsCrafting());
        EXPECT_FLOAT_EQ(wb.GetRoundTime(), c.round) << c.production;
        // Strictly more than the round time must have passed.
        now += static_cast<std::int32_t>(c.round);
        Step();
        EXPECT_EQ(Count(wb.rewardItemsCollection(), kWood), 0u) << c.production;
        now += 1;
        Step();
        EXPECT_EQ(Count(wb.rewardItemsCollection(), kWood), 1u) << c.production;
        Close();
        game::PrefsStore::Clear();
        crafted.count = 0;
    }
}

TEST_F(WorkbenchControllerTest, RoundsThatFellDueWhileClosedAreProducedAtStartUp) {
    OneRowRecipe(*this, 40.0f);
    struct Case {
        std::uint32_t furtherSets;
        std::uint32_t results;
        std::uint32_t setsLeft;
        bool crafting;
    };
    // 130 s away after a 40 s round began: three rounds end, a fourth runs 10 s in.
    for (const Case& c : {Case{5, 3, 2, true}, Case{2, 3, 0, false}}) {
        SCOPED_TRACE(c.furtherSets);
        game::WorkbenchController& wb = Open();
        Put(wb.craftingItemsCollection(), 0, kStoneW, 2 * (c.furtherSets + 1));
        wb.StartCraftFromWindow(&BlueprintOf(1), "Bench 1");
        ASSERT_TRUE(wb.IsCrafting());
        game::WorkbenchController& back = Restart(130);
        EXPECT_EQ(back.RoundsCaughtUp(), 3);
        EXPECT_EQ(Count(back.rewardItemsCollection(), kWood), c.results);
        EXPECT_EQ(Count(back.craftingItemsCollection(), kStoneW), 2 * c.setsLeft);
        EXPECT_EQ(back.IsCrafting(), c.crafting);
        if (c.crafting) {
            EXPECT_EQ(back.saveData().BlueprintId, 1);
            EXPECT_EQ(back.saveData().TimeStartCraft, now - 10) << "the running round keeps its spent time";
        } else {
            EXPECT_EQ(back.saveData().BlueprintId, -1);
            EXPECT_EQ(back.saveData().TimeStartCraft, 0);
        }
        Close();
        game::PrefsStore::Clear();
    }
}

TEST_F(WorkbenchControllerTest, ARoundStartsOnlyWhenEveryResultRowFits) {
    // 1: 2 stone → 2 cloth; 2: 1 stone → 1 nails; 3: 1 stone → 1 wood + 3 nails (two rows).
    MakeCatalog({Recipe(1, 10.0f), Recipe(2, 10.0f), Recipe(3, 10.0f)},
                {{1, 2, kStoneW}, {2, 1, kStoneW}, {3, 1, kStoneW}},
                {{1, 2, kCloth}, {2, 1, kNailsW}, {3, 1, kWood}, {3, 3, kNailsW}}, "1;2;3");
    struct Case {
        std::string name;
        std::int32_t blueprint;
        std::vector<std::string> waiting;  // the result slots before the start, "id x stack" or "-"
        bool starts;
        std::vector<std::string> after;  // the result slots after the round, when it starts
    };
    const std::vector<Case> cases = {
        {"19 of 20 with a yield of 2", 1, {"7x19", "3x1"}, false, {}},
        {"18 of 20 with a yield of 2", 1, {"7x18", "3x1"}, true, {"7x20", "3x1"}},
        // A's result waits in both slots: B's nails find no slot and never land on A's item.
        {"B after A's result waits", 2, {"7x2", "5x1"}, false, {}},
        {"B beside A's result", 2, {"7x2", "-"}, true, {"7x2", "9x1"}},
        {"a two-row recipe stacks each row on its own kind", 3, {"5x1", "9x3"}, true, {"5x2", "9x6"}},
        {"a two-row recipe needs room for both rows", 3, {"5x1", "7x4"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::WorkbenchController& wb = Open();
        ASSERT_EQ(wb.rewardItemsCollection().CollectionSize(), 2u) << "as many result slots as the most rows";
        Put(wb.craftingItemsCollection(), 0, kStoneW, 2);
        for (std::uint32_t slot = 0; slot < c.waiting.size(); ++slot) {
            const std::string& text = c.waiting[slot];
            if (text == "-") continue;
            const auto x = text.find('x');
            Put(wb.rewardItemsCollection(), slot, static_cast<std::uint32_t>(std::stoul(text.substr(0, x))),
                static_cast<std::uint32_t>(std::stoul(text.substr(x + 1))));
        }
        wb.StartCraftFromWindow(&BlueprintOf(c.blueprint), "Bench 1");
        EXPECT_EQ(wb.IsCrafting(), c.starts);
        if (!c.starts) {
            EXPECT_EQ(Count(wb.craftingItemsCollection(), kStoneW), 2u) << "a refused round takes nothing";
            EXPECT_EQ(Slots(wb.rewardItemsCollection()), c.waiting);
        } else {
            now += 11;
            Step();
            EXPECT_EQ(Slots(wb.rewardItemsCollection()), c.after);
        }
        Close();
        game::PrefsStore::Clear();
    }
}

TEST_F(WorkbenchControllerTest, LevelsSetTheSpeedFactorAndASavedLevelIsClamped) {
    MakeCatalog({Recipe(1, 60.0f), Level(10, 1, 1.0f), Level(11, 2, 1.25f), Level(12, 3, 1.5f)}, {{1, 2, kStoneW}},
                {{1, 1, kWood}}, "1", "10;11;12");
    game::WorkbenchController& wb = Open();
    EXPECT_EQ(wb.saveData().WorkbenchLevel, 1);
    EXPECT_FLOAT_EQ(wb.saveData().WorkbenchSpeedFactor, 1.0f);
    wb.Upgrade("Another bench");
    EXPECT_EQ(wb.saveData().WorkbenchLevel, 1) << "another station's name is ignored";
    wb.Upgrade("Bench 1");
    EXPECT_EQ(wb.saveData().WorkbenchLevel, 2);
    EXPECT_FLOAT_EQ(wb.saveData().WorkbenchSpeedFactor, 1.25f);
    Close();

    game::WorkbenchSaveData saved;
    saved.NameWorkbench = "NewWorkbenchData_Bench 1";
    saved.WorkbenchLevel = 7;
    saved.WorkbenchSpeedFactor = 9.0f;
    game::PrefsStore::SetString(saved.NameWorkbench, saved.ToJson());
    game::WorkbenchController& back = Open();
    EXPECT_EQ(back.saveData().WorkbenchLevel, 3);
    EXPECT_FLOAT_EQ(back.saveData().WorkbenchSpeedFactor, 1.5f) << "the factor comes from the balance";
}

TEST_F(WorkbenchControllerTest, TheRecordAndTheItemsSurviveARestart) {
    OneRowRecipe(*this, 40.0f);
    game::WorkbenchController& wb = Open();
    Put(wb.craftingItemsCollection(), 0, kStoneW, 6);
    wb.StartCraftFromWindow(&BlueprintOf(1), "Bench 1");
    now += 20;
    Step();
    game::WorkbenchController& back = Restart(5);
    EXPECT_TRUE(back.IsCrafting());
    EXPECT_EQ(back.saveData().TimeStartCraft, kT0);
    EXPECT_EQ(Count(back.craftingItemsCollection(), kStoneW), 4u);
    EXPECT_EQ(game::PrefsStore::GetString("NewWorkbenchData_Bench 1"),
              R"({"NameWorkbench":"NewWorkbenchData_Bench 1","BlueprintId":1,"TimeStartCraft":)" +
                  std::to_string(kT0) + R"(,"WorkbenchSpeedFactor":1.0,"WorkbenchLevel":1})");
    EXPECT_EQ(game::PrefsStore::GetString("Bench_1_ItemsCollection"),
              "ID=3&index=0&amount=4&durability=0&repair=0");
}

// A number past its field once wrapped round to 32 bits: 99,999,999,999 stones
// loaded as 1,215,752,191 and id 4294967299 as item 3.
TEST_F(WorkbenchControllerTest, ItemRecordsPastTheirFieldsAreKeptAsideNotWrapped) {
    OneRowRecipe(*this, 40.0f);
    const std::string stored =
        "ID=3&index=0&amount=4&durability=0&repair=0;"
        "ID=3&index=1&amount=99999999999&durability=0&repair=0;"
        "ID=4294967299&index=2&amount=1&durability=0&repair=0;"
        "ID=3&index=3&amount=1&durability=2147483648&repair=0;"
        "ID=3&index=4&amount=1&durability=0&repair=-2147483649";
    game::PrefsStore::SetString("Bench_1_ItemsCollection", stored);
    ExpectError("Unreadable item record");
    const std::string named = "[ContainerStorage] The saved collection under 'Bench_1_ItemsCollection' cannot be read "
                              "whole; it is kept under 'Bench_1_ItemsCollection_Unreadable'";
    ExpectError(named);
    game::WorkbenchController& wb = Open();
    EXPECT_EQ(Count(wb.craftingItemsCollection(), kStoneW), 4u) << "only the first record fits its fields";
    EXPECT_EQ(game::PrefsStore::GetString("Bench_1_ItemsCollection_Unreadable"), stored);
    // Named by the key a player finds in the save, not only by the collection's name.
    const auto errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const auto& entry) { return entry.message == named; }));
}

TEST_F(WorkbenchControllerTest, AnUnreadableRecordIsKeptAsideAndTheBenchStartsNew) {
    OneRowRecipe(*this, 40.0f);
    game::PrefsStore::SetString("NewWorkbenchData_Bench 1", "{not json");
    ExpectError("does not parse");
    game::WorkbenchController& wb = Open();
    EXPECT_EQ(wb.saveData().BlueprintId, -1);
    EXPECT_EQ(wb.saveData().TimeStartCraft, 10);
    EXPECT_EQ(game::PrefsStore::GetString("NewWorkbenchData_Bench 1_Unreadable"), "{not json");
}

TEST_F(WorkbenchControllerTest, WindowStartsNeverReplaceARunningRoundOrRunWithoutIngredients) {
    MakeCatalog({Recipe(1, 40.0f), Recipe(2, 40.0f), Level(10, 1, 0.0f)}, {{1, 2, kStoneW}, {2, 1, kStoneW}},
                {{1, 1, kWood}, {2, 1, kNailsW}}, "1;2", "10");
    game::WorkbenchController& wb = Open();
    EXPECT_FLOAT_EQ(wb.saveData().WorkbenchSpeedFactor, 0.0f);
    wb.StartCraftFromWindow(&BlueprintOf(1), "Bench 1");
    EXPECT_FALSE(wb.IsCrafting()) << "no ingredients: the bench stays idle";
    Put(wb.craftingItemsCollection(), 0, kStoneW, 5);
    wb.StartCraftFromWindow(&BlueprintOf(1), "Another bench");
    EXPECT_FALSE(wb.IsCrafting()) << "another station's name";
    wb.StartCraftFromWindow(&BlueprintOf(1), "Bench 1");
    ASSERT_TRUE(wb.IsCrafting());
    EXPECT_FLOAT_EQ(wb.GetRoundTime(), 40.0f) << "a factor of 0 counts as 1";
    wb.StartCraftFromWindow(&BlueprintOf(2), "Bench 1");
    EXPECT_EQ(wb.currentBlueprint(), &BlueprintOf(1)) << "the running round, whose stone is taken, stays";
    EXPECT_EQ(Count(wb.craftingItemsCollection(), kStoneW), 3u);
}

TEST_F(WorkbenchControllerTest, StartUpWaitsForTheCatalogueAndWritesNothingBefore) {
    game::WorkbenchSaveData saved;
    saved.NameWorkbench = "NewWorkbenchData_Bench 1";
    saved.BlueprintId = 1;
    saved.TimeStartCraft = now - 5;
    const std::string text = saved.ToJson();
    game::PrefsStore::SetString(saved.NameWorkbench, text);
    game::WorkbenchController& wb = Open();
    wb.SaveAll();
    EXPECT_EQ(game::PrefsStore::GetString(saved.NameWorkbench), text) << "a save point before start-up keeps the record";
    OneRowRecipe(*this, 40.0f);
    Step();
    EXPECT_TRUE(wb.IsCrafting()) << "the saved round is found once the catalogue exists";
    EXPECT_EQ(wb.saveData().TimeStartCraft, now - 5);
}

// Random starts, frames, finishes, result removals and restarts: the ingredients
// taken are the rounds started times the rows, the results the rounds finished times the rows.
TEST_F(WorkbenchControllerTest, ItemsAreConservedOverRandomPlay) {
    // 3: 1 stone + 2 nails → 1 wood + 3 cloth in 30 s.
    MakeCatalog({Recipe(3, 30.0f)}, {{3, 1, kStoneW}, {3, 2, kNailsW}}, {{3, 1, kWood}, {3, 3, kCloth}}, "3");
    std::mt19937 random(20261231);
    game::WorkbenchController* wb = &Open();
    Put(wb->craftingItemsCollection(), 0, kStoneW, 40);
    Put(wb->craftingItemsCollection(), 1, kNailsW, 50);
    std::uint32_t woodTaken = 0, clothTaken = 0;
    for (int step = 0; step < 400; ++step) {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            wb->StartCraftFromWindow(&BlueprintOf(3), "Bench 1");
            break;
        case 1:
            now += std::uniform_int_distribution<int>(0, 45)(random);
            Step(std::uniform_int_distribution<int>(1, 3)(random));
            break;
        case 2:
            if (wb->IsCrafting()) wb->FinishRound();
            break;
        case 3:
            wb = &Restart(std::uniform_int_distribution<int>(0, 200)(random));
            break;
        case 4: {
            // The player takes the results out.
            game::ItemCollectionBase& results = wb->rewardItemsCollection();
            woodTaken += results.RemoveItem(kWood, 100);
            clothTaken += results.RemoveItem(kCloth, 100);
            break;
        }
        default:
            Step();
            break;
        }
    }
    const std::uint32_t finished = static_cast<std::uint32_t>(crafted.count);
    const std::uint32_t started = finished + (wb->IsCrafting() ? 1u : 0u);
    ASSERT_GT(finished, 5u);
    EXPECT_EQ(40u - Count(wb->craftingItemsCollection(), kStoneW), started * 1);
    EXPECT_EQ(50u - Count(wb->craftingItemsCollection(), kNailsW), started * 2);
    EXPECT_EQ(woodTaken + Count(wb->rewardItemsCollection(), kWood), finished * 1);
    EXPECT_EQ(clothTaken + Count(wb->rewardItemsCollection(), kCloth), finished * 3);
}

} // namespace
} // namespace craftingtest
