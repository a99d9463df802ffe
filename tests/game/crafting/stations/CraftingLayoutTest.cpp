// The production stations: speed-up prices and time texts, rounds caught up
// after a restart, recipe changes, boosts, the oil rig, rounds that run out of
// ingredients or room, pauses, a clock that went back, and a station that is
// gone while the shared button stays.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/stations/CraftTimeBoostEvent.h"
#include "game/crafting/stations/StationTimeText.h"
#include "tests/game/crafting/stations/StationFixture.h"

namespace craftingtest {
namespace {

using game::CraftingCategoryType;

// Lays ingredients into a production station, lets frames run on a settable clock and counts what
// is left, what was made and which events were recorded. A round's start time is stored, and a
// restarted or resumed station works out from it how many rounds fell due; several tests therefore
// compare that start as well as the time left. The fixture holds one station at a time, while the
// clock, the gold, the records and the window stay when the station is closed. Tests that loop
// over cases close the station and clear the stored data in between.
class CraftingLayoutTest : public StationFixture {
protected:
    // 1: 2 stone → 1 nails in 60 s; 2: 3 cloth → 1 wood in 60 s; 3: 5 cloth + 1 stone → 1 nails in 60 s.
    void Recipes(CraftingCategoryType type = CraftingCategoryType::MeltingPlant) {
        // The recipes overlap on purpose: cloth alone fits recipe 2, stone alone recipe 1, and
        // both together can satisfy the larger recipe 3.
        MakeStationCatalog(type, {Recipe(1, 60.0f), Recipe(2, 60.0f), Recipe(3, 60.0f)},
                           {{1, 2, kStoneW}, {2, 3, kCloth}, {3, 5, kCloth}, {3, 1, kStoneW}},
                           {{1, 1, kNailsW}, {2, 1, kWood}, {3, 1, kNailsW}}, "1;2;3");
    }
    // Asks the fixture's current station at each call, so the same helpers serve the new station
    // after a restart.
    game::ItemCollectionBase& In() { return station->craftingItemsCollection(); }
    game::ItemCollectionBase& Out() { return station->rewardItemsCollection(); }
    // A running round of blueprint 1 from `stone` units.
    game::CraftingLayout& Running(std::uint32_t stone) {
        game::CraftingLayout& s = OpenStation();
        Put(In(), 0, kStoneW, stone);
        Run(1.0f);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(s.IsCrafting());
        return s;
    }
};

TEST_F(CraftingLayoutTest, TimeLeftTexts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 3725 s are 3600 + 2 * 60 + 5. Fractions are cut, not rounded, so 59.9 shows 59, and a time
    // just below zero shows as 0 s.
    for (const Case& c : {Case{3725.0f, "1 h 02 m 05 s"}, Case{125.0f, "2 m 05 s"}, Case{59.9f, "59 s"},
                          Case{-0.5f, "0 s"}})
        EXPECT_EQ(game::FormatStationTime(c.seconds), c.text) << c.seconds;
}

TEST_F(CraftingLayoutTest, SpeedUpCostsOneGoldPerThirtySecondsAndEndsTheRound) {
    Recipes();
    struct Case {
        float left;
        std::int32_t price;
    };
    // Whole half-minutes are charged: 45 / 30 gives 1, and 29 s fall below the first half-minute
    // and cost nothing.
    for (const Case& c : {Case{45.0f, 1}, Case{29.0f, 0}}) {
        SCOPED_TRACE(c.left);
        currency.AddGold(5, "test");
        // Gold is left over from the case before, so the price is checked as a difference.
        const std::int32_t gold = currency.Gold();
        game::CraftingLayout& s = Running(4);
        // The half second added here is used up by the next frame, so the window prices exactly
        // the time named in the case.
        s.SetTimeLeft(c.left + 0.5f);
        engine.StepFrames(1, 0.5f);
        EXPECT_EQ(window->price, std::to_string(c.price));
        window->button->onClick.Invoke();
        EXPECT_EQ(currency.Gold(), gold - c.price);
        EXPECT_EQ(records.speedUps, 1);
        engine.StepFrames(1, 0.1f);
        EXPECT_EQ(Count(Out(), kNailsW), 1u) << "the round ends in the next frame";
        EXPECT_TRUE(s.IsCrafting()) << "the second set of stone starts the next round";
        CloseStation();
        // Cleared after the station is closed, so nothing it stored, even while closing, can bring
        // a round into the next case.
        game::PrefsStore::Clear();
        records.speedUps = 0;
    }
}

TEST_F(CraftingLayoutTest, SpeedUpWithoutEnoughGoldOpensTheShopAndTheRoundGoesOn) {
    Recipes();
    std::string opened;
    game::CraftingLayout::ShopOpener() = [&](const std::string& category) { opened = category; };
    // No gold was added and about 59 s are left, which cost 1 gold.
    game::CraftingLayout& s = Running(2);
    window->button->onClick.Invoke();
    // The hook is static and its lambda refers to a local string, so it is taken back before the
    // test can end.
    game::CraftingLayout::ShopOpener() = nullptr;
    EXPECT_EQ(opened, "Coins");
    EXPECT_TRUE(window->hidden);
    EXPECT_TRUE(s.IsCrafting());
    EXPECT_GT(s.TimeLeft(), 50.0f);
}

TEST_F(CraftingLayoutTest, RoundsThatFellDueAreProducedWhenTheWindowShowsTheStation) {
    Recipes();
    struct Case {
        std::uint32_t rounds;  // sets of ingredients laid in
        std::uint32_t made;
        bool running;
    };
    // 250 s hold four rounds of 60 s and 10 s of a fifth. Ten sets give 4 results and a running
    // round; two sets give 2 and the station falls idle, however much time is left over.
    for (const Case& c : {Case{10, 4, true}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.rounds);
        Running(2 * c.rounds);
        const std::int32_t started = station->SavedStartTime();
        // 0 is the stored value of a station without a round, so a running one must have something
        // else here.
        ASSERT_NE(started, 0);
        // Back 250 s after the round began.
        game::CraftingLayout& s = RestartStation(250 - (now - started));
        // Kept because the following second of frames moves the clock on.
        const std::int32_t reopened = now;
        Run(1.0f);
        EXPECT_EQ(Count(Out(), kNailsW), c.made);
        // Just the finished rounds have used up stone: the running one leaves its ingredients in
        // place until it ends.
        EXPECT_EQ(Count(In(), kStoneW), 2 * (c.rounds - c.made));
        EXPECT_EQ(s.RoundsCaughtUp(), static_cast<std::int32_t>(c.made));
        EXPECT_EQ(s.IsCrafting(), c.running);
        if (c.running) {
            EXPECT_NEAR(s.TimeLeft(), 50.0f - 1.0f, 0.01f) << "one frame ran after the catch-up";
            // The fifth round began 240 s after the first, 10 s before the reopening. Storing the
            // reopening time instead would lose those 10 s at the next restart.
            EXPECT_EQ(s.SavedStartTime(), reopened - 10);
        } else {
            EXPECT_EQ(s.SavedStartTime(), 0);
        }
        CloseStation();
        game::PrefsStore::Clear();
    }
}

TEST_F(CraftingLayoutTest, AStationWhoseWindowShowsAnotherStationWaits) {
    Recipes();
    // The window is left showing another station, so the stone laid in does not start a round
    // until the window's station name is set to this one.
    OpenStation(false);
    Put(In(), 0, kStoneW, 4);
    Run(5.0f);
    EXPECT_FALSE(station->IsCrafting());
    window->SetCurrentStationName(station->GetDisplayName());
    Run(1.0f);
    EXPECT_TRUE(station->IsCrafting());
}

TEST_F(CraftingLayoutTest, ChangingTheIngredientsStartsTheOtherRecipeFromNow) {
    Recipes();
    game::CraftingLayout& s = Running(2);
    Run(30.0f);
    // The player swaps the stone for cloth.
    In().Clear(true);
    Put(In(), 0, kCloth, 3);
    s.OnSetBlueprint();
    EXPECT_EQ(records.canceled, 1);
    ASSERT_NE(s.CurrentBlueprint(), nullptr);
    EXPECT_EQ(s.CurrentBlueprint()->BlueprintId, 2);
    // The new recipe gets its full 60 s; the 30 s already run are not credited to it.
    EXPECT_FLOAT_EQ(s.TimeLeft(), 60.0f);
    EXPECT_EQ(s.SavedStartTime(), now) << "the stopped round's start is forgotten";
    // A restart 10 s later catches up nothing of the old round's time.
    game::CraftingLayout& back = RestartStation(10);
    Run(1.0f);
    EXPECT_EQ(Count(Out(), kWood), 0u);
    // 60 s less 10 s away and 1 s of frames. Counted from the old round's start, about 18 s would
    // be left.
    EXPECT_NEAR(back.TimeLeft(), 49.0f, 0.01f);
}

TEST_F(CraftingLayoutTest, ACraftTimeBoostShortensOnlyARunningRound) {
    Recipes();
    // Idle: nothing to move.
    game::CraftingLayout& idle = OpenStation();
    bus.Publish(game::CraftTimeBoostEvent(600.0f));
    EXPECT_EQ(idle.SavedStartTime(), 0);
    EXPECT_FLOAT_EQ(idle.TimeLeft(), 0.0f);
    CloseStation();
    // Running: the round ends, never below 0, and its start moves back.
    game::CraftingLayout& s = Running(2);
    const std::int32_t start = s.SavedStartTime();
    // 600 s are far more than the round has left. The time left stops at 0, while the stored start
    // moves back by the whole boost.
    bus.Publish(game::CraftTimeBoostEvent(600.0f));
    EXPECT_FLOAT_EQ(s.TimeLeft(), 0.0f);
    EXPECT_EQ(s.SavedStartTime(), start - 600);
    engine.StepFrames(1, 0.1f);
    EXPECT_EQ(Count(Out(), kNailsW), 1u);
}

TEST_F(CraftingLayoutTest, ARepairedOilRigFillsItsEmptyOutputOnce) {
    // The rig's first blueprint makes 1 nails; repair blueprint 273 sets stacks of 4.
    MakeStationCatalog(CraftingCategoryType::OilRig, {Recipe(1, 60.0f)}, {{1, 2, kStoneW}}, {{1, 1, kNailsW}}, "1");
    struct Case {
        std::int32_t repair;
        std::uint32_t stack;
    };
    // The repair's id picks the stack: 273, 272 and 237 give 4, 3 and 2, and an id without a stack
    // of its own, here 99, gives 1.
    for (const Case& c : {Case{273, 4}, Case{272, 3}, Case{237, 2}, Case{99, 1}}) {
        SCOPED_TRACE(c.repair);
        game::CraftingLayout& rig = OpenStation();
        rig.StartOilRigProduction(c.repair);
        EXPECT_EQ(Slots(Out()), (std::vector<std::string>{std::to_string(kNailsW) + "x" + std::to_string(c.stack)}));
        rig.StartOilRigProduction(c.repair);
        EXPECT_EQ(Count(Out(), kNailsW), c.stack) << "a filled first slot takes nothing more";
        CloseStation();
        game::PrefsStore::Clear();
    }
}

TEST_F(CraftingLayoutTest, OnlyAnOilRigIsFilledByARepair) {
    Recipes(CraftingCategoryType::MeltingPlant);
    // The same repair id that gives an oil rig a stack of 4 leaves a melting plant's output empty.
    OpenStation().StartOilRigProduction(273);
    EXPECT_TRUE(Out().IsEmpty());
}

TEST_F(CraftingLayoutTest, TwelveUnitsMakeTwoRoundsOfAFiveUnitRecipe) {
    Recipes();
    game::CraftingLayout& s = OpenStation();
    // Cloth and stone would each do for a smaller recipe, yet the one using both is chosen. Two
    // rounds take 10 of 12 cloth and 2 of 3 stone.
    Put(In(), 0, kCloth, 12);
    Put(In(), 1, kStoneW, 3);
    Run(1.0f);
    ASSERT_TRUE(s.IsCrafting());
    EXPECT_EQ(s.CurrentBlueprint()->BlueprintId, 3);
    // Two rounds need 120 s; the rest gives a third one time to start if it wrongly could.
    Run(130.0f);
    EXPECT_EQ(Count(Out(), kNailsW), 2u);
    EXPECT_EQ(Count(In(), kCloth), 2u) << "2 < 5: the last units stay";
    EXPECT_EQ(Count(In(), kStoneW), 1u);
    EXPECT_FALSE(s.IsCrafting());
    // Two rounds but one event: it marks the end of the whole run, not of a single round.
    EXPECT_EQ(records.finished, 1);
    EXPECT_EQ(s.SavedStartTime(), 0);
}

TEST_F(CraftingLayoutTest, ARoundWhoseResultsFindNoRoomTakesNothing) {
    Recipes();
    game::CraftingLayout& s = Running(4);
    // The output fills with something else while the round runs.
    Put(Out(), 0, kWood, 1);
    Run(61.0f);
    // Ingredients are taken together with the handing over of the results, so a round that cannot
    // deliver costs the player nothing.
    EXPECT_EQ(Count(In(), kStoneW), 4u) << "the ingredients stay with the idle station";
    EXPECT_EQ(Count(Out(), kNailsW), 0u);
    EXPECT_FALSE(s.IsCrafting());
    // The station reports that it stopped, without reporting a completed round.
    EXPECT_EQ(records.finished, 1);
    EXPECT_EQ(records.completed, 0);
}

TEST_F(CraftingLayoutTest, AResumeForgetsTheRoundAndCatchesUpFromItsStart) {
    Recipes();
    game::CraftingLayout& s = Running(6);
    const std::int32_t start = s.SavedStartTime();
    s.OnApplicationPause(true);
    EXPECT_TRUE(s.IsCrafting()) << "a pause changes nothing";
    now += 125;  // away 125 s
    s.OnApplicationPause(false);
    // Resuming drops the running round but keeps its stored start. The next frames count from
    // there: 125 s make two rounds, and the third set of stone goes on.
    EXPECT_FALSE(s.IsCrafting());
    EXPECT_EQ(s.CurrentBlueprint(), nullptr);
    EXPECT_EQ(s.SavedStartTime(), start);
    Run(1.0f);
    EXPECT_EQ(Count(Out(), kNailsW), 2u);
    EXPECT_TRUE(s.IsCrafting());
}

TEST_F(CraftingLayoutTest, AClockThatWentBackRestartsTheRoundFromNow) {
    Recipes();
    Running(4);
    // The stored start now lies an hour in the future. Used as it stands, it would give a negative
    // elapsed time, so the round begins anew at the reopening.
    game::CraftingLayout& s = RestartStation(-3600);
    Run(1.0f);
    EXPECT_EQ(s.SavedStartTime(), now - 1);
    EXPECT_TRUE(Out().IsEmpty());
    EXPECT_NEAR(s.TimeLeft(), 59.0f, 0.01f);
}

TEST_F(CraftingLayoutTest, AGoneStationIsNeverCalledByTheSharedButton) {
    Recipes();
    currency.AddGold(10, "test");
    // The 10 gold would cover the price of this round, so an unchanged account shows that the
    // click reached no station, not that it was refused.
    Running(2);
    CloseStation();
    window->button->onClick.Invoke();
    EXPECT_EQ(records.speedUps, 0);
    EXPECT_EQ(currency.Gold(), 10);
}

TEST_F(CraftingLayoutTest, AStationOfAnUnknownCategoryIsNamedAndStaysIdle) {
    Recipes();
    // Announces the error beforehand, as this test provokes it on purpose.
    ExpectError("NoSuchStation");
    game::CraftingLayout& s = OpenStation(true, "NoSuchStation");
    Put(In(), 0, kStoneW, 4);
    Run(10.0f);
    EXPECT_TRUE(log.Contains("Melting Plant"));
    EXPECT_FALSE(s.IsCrafting());
    std::size_t named = 0;
    // Adds 1 for an error that contains the name and 0 otherwise. Ten seconds of frames would push
    // a message repeated per frame far beyond the limit of four.
    for (const auto& entry : log.Errors()) named += entry.message.find("NoSuchStation") != std::string::npos;
    // The fixture's, the trigger's and the station's look-ups, and the station's own message.
    EXPECT_LE(named, 4u) << "the station is named once, not every frame";
}

} // namespace
} // namespace craftingtest
