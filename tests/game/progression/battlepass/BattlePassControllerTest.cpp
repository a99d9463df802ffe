// The battle pass's rules on small seasons: experience and levels, the
// season's start and end, collecting on both tracks, and the stash a
// finished season leaves.
#include <gtest/gtest.h>

#include "tests/game/progression/battlepass/BattlePassWorld.h"

namespace battlepasstest {
namespace {

using BattlePassControllerTest = BattlePassWorld;

TEST_F(BattlePassControllerTest, ExperienceCompletesLevelsAndCarriesWhatIsLeftOver) {
    // The points are what each level costs. In the first case 150 pays 100 for level 1 and 30 for
    // level 2, leaving 20 on level 3. In the second, 30 more makes 50, and 500 more makes 550,
    // which pays for level 3 and leaves 50 at level 4, one past the end. There nothing can be
    // completed any more, so in the third case 40 and 60 simply add up to 100.
    const struct {
        const char* name;
        std::vector<std::int32_t> points;
        std::vector<std::int32_t> adds;
        std::int32_t level, experience;
        std::vector<std::int32_t> reached;
    } cases[] = {
        {"150 over levels of 100, 30 and 500", {100, 30, 500}, {150}, 3, 20, {1, 2}},
        {"30 and 500 added after", {100, 30, 500}, {150, 30, 500}, 4, 50, {1, 2, 3}},
        {"past the last level", {100}, {100, 40, 60}, 2, 100, {1}},
        {"a level of 0 completes on the start", {0, 100}, {}, 2, 0, {1}},
        {"a negative amount", {100}, {50, -20}, 1, 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and reuse the season name, so the previous case's pass is
        // torn down first.
        TearDownPass();
        Add(MakeSeason("Spring", c.points));
        Start();
        EnterLocation();
        for (std::int32_t amount : c.adds) controller->AddExperience(amount);
        EXPECT_EQ(Current().Level(), c.level);
        EXPECT_EQ(Current().Experience(), c.experience);
        EXPECT_EQ(ledger.reached, c.reached);
        // No save is asked for here: the saved progress has to follow the live entity by itself.
        const game::BattlePassProgressData& saved = model->Data().Data.at("Spring");
        EXPECT_EQ(saved.Level, c.level);
        EXPECT_EQ(saved.Experience, c.experience);
    }
}

TEST_F(BattlePassControllerTest, AddLevelsReachesTheNextLevelsAndCarriesTheExperienceIntoTheNewOne) {
    // Each case begins at level 2 with 30. Adding 3 leads to level 5, and only level 4, the last
    // one passed, is reported as reached, not 2 and 3. Adding 10 stops at 6, one past the five
    // levels, and reports 5. Zero and negative counts move nothing.
    const struct {
        std::int32_t count;
        std::int32_t level;
        std::vector<std::int32_t> reached;
        std::vector<std::int32_t> full;  // levels whose experience is now full
    } cases[] = {
        {3, 5, {4}, {1, 2, 3, 4}},
        {0, 2, {}, {1}},
        {-1, 2, {}, {1}},
        // Past the last level the season stands one beyond it.
        {10, 6, {5}, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TearDownPass();
        Add(MakeSeason("Spring", {100, 100, 100, 100, 100}));
        Start();
        EnterLocation();
        controller->AddExperience(130);  // level 2 with 30
        // The 130 experience has already reported level 1; without this it would be mixed into the
        // expected list.
        ledger.reached.clear();
        // The call raises Changed exactly once, whether it jumps several levels or, with 0 or -1,
        // none.
        const int before = changes;
        controller->AddLevels(c.count);
        EXPECT_EQ(changes, before + 1) << "one Changed";
        EXPECT_EQ(Current().Level(), c.level);
        EXPECT_EQ(model->Data().Data.at("Spring").Level, c.level);
        EXPECT_EQ(Current().Experience(), 30) << "AddLevels leaves the experience";
        EXPECT_EQ(ledger.reached, c.reached);
        // A level skipped by AddLevels has to look like one earned with experience: reached, and
        // filled to its full 100.
        for (int level = 1; level <= 5; ++level) {
            const bool full = std::find(c.full.begin(), c.full.end(), level) != c.full.end();
            EXPECT_EQ(Level(level).IsReached(), full) << level;
            if (full) {
                EXPECT_EQ(Level(level).Experience(), 100) << level;
            }
        }
        // The case of 10 ends at level 6, which has no level entity to look at.
        if (c.level <= 5) {
            EXPECT_EQ(Level(c.level).Experience(), 30) << "the old progress carries over";
        }
    }
}

TEST_F(BattlePassControllerTest, ASeasonStartsOnlyInsideItsWindowForAPlayerAtTheStartLevel) {
    Add(MakeSeason("Spring", {100}));
    startLevel = 3;
    playerLevel = 2;
    Start();
    EnterLocation();
    EXPECT_EQ(controller->Current(), nullptr) << "below the start level";
    // Equal to the start level is enough. Nothing happens until the next entry, which is what
    // tries to start a season.
    playerLevel = 3;
    now = Day(2026, 6, 2);
    EnterLocation();
    ASSERT_NE(controller->Current(), nullptr);
    EXPECT_EQ(Current().StartedTime(), Day(2026, 6, 2)) << "started at that entry";
    // The season's time runs from the entry and not from the opening of its window: June 2 plus 28
    // days is June 30.
    EXPECT_EQ(Current().EndTime(), Day(2026, 6, 30));
    EXPECT_EQ(model->Data().ActiveBattlePass, "Spring");
    EXPECT_EQ(model->Data().StartedTime, Day(2026, 6, 2));
    EXPECT_TRUE(log.Contains("[BattlePass] Season Spring starts"));
}

TEST_F(BattlePassControllerTest, AWindowOpeningDuringAnotherSeasonWaitsForTheFirstEntryAfterItEnded) {
    Add(MakeSeason("Spring", {100}, Day(2026, 1, 1), Day(2027, 1, 1)));
    Add(MakeSeason("Summer", {100}, Day(2026, 6, 10), Day(2027, 1, 1)));
    Start();
    EnterLocation();  // June 1st: Spring until June 29th
    now = Day(2026, 6, 15);
    EnterLocation();
    EXPECT_EQ(Current().Name(), "Spring") << "the open window does not replace it";
    // Spring ended on June 29, and the update only closes it. Its window is still open until 2027,
    // yet the next entry takes Summer, because a season that has been played is not started again.
    now = Day(2026, 7, 1);
    controller->Update();
    EXPECT_EQ(controller->Current(), nullptr);
    EnterLocation();
    EXPECT_EQ(Current().Name(), "Summer");
    // Summer is listed although it is still running, so this list alone does not tell that a
    // season is over. Compare it with ActiveBattlePass for that.
    EXPECT_EQ(model->Data().CompletedBattlePass, (std::vector<std::string>{"Spring", "Summer"}));
}

TEST_F(BattlePassControllerTest, NoSeasonStartsOrEndsBeforeTheClockHasAReading) {
    Add(MakeSeason("Spring", {100}));
    Start();
    // The clock is an optional value, and resetting it stands for a time that is not known yet.
    now.reset();
    EnterLocation();
    EXPECT_EQ(controller->Current(), nullptr);
    now = Day(2026, 6, 1);
    EnterLocation();
    ASSERT_NE(controller->Current(), nullptr);
    now.reset();
    controller->Update();
    EXPECT_NE(controller->Current(), nullptr) << "no reading: no end";
    // Zero here means that the time is unknown, not that the season is over, since Current is
    // still set.
    EXPECT_EQ(controller->GetTimeLeft(), platform::TimeSpan());
}

TEST_F(BattlePassControllerTest, ASeasonThatEndedWhileTheGameWasClosedEndsOnTheFirstFrameAndFillsTheStash) {
    Add(MakeSeason("Spring", {100, 100, 100}));
    // The last field marks an incentive for premium players. The track stays closed in this test,
    // so the 50 gold reach the stash and the 7 nails do not.
    incentives = {{"Spring", 50, "gold", false}, {"Spring", 7, "nails", true}};
    Start();
    EnterLocation();
    // Leads to level 3 with levels 1 and 2 passed. Level 1's wood is collected directly, which
    // leaves only level 2's for the stash.
    controller->AddLevels(2);
    ASSERT_TRUE(controller->Collect(Common(1)));
    Reload();
    ASSERT_NE(controller->Current(), nullptr) << "restored";
    EXPECT_EQ(Current().StartedTime(), Day(2026, 6, 1));
    now = Day(2026, 8, 1);
    controller->Update();
    EXPECT_EQ(controller->Current(), nullptr);
    // Level 2's wood is left; the premium track was never opened.
    EXPECT_EQ(model->Data().NotCollectedItems, (std::map<std::string, std::int32_t>{{"gold", 50}, {"wood", 2}}));
    ASSERT_EQ(controller->NotCollected().size(), 2u);
    EXPECT_EQ(model->Data().ActiveBattlePass, "");
    EXPECT_EQ(model->Data().StartedTime, platform::DateTime::MinValue());
    // The season is over by now, so the stash entries have to be rebuilt from the saved counts
    // alone.
    Reload();
    EXPECT_EQ(controller->NotCollected().at("wood")->Config().Count, 2) << "the stash is kept";
    // Drops the wood paid directly for level 1, so that only the stash's payments are compared.
    ledger.grants.clear();
    controller->CollectNotCollected();
    EXPECT_EQ(ledger.grants, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kGold, 50}, {kWood, 2}}));
    EXPECT_TRUE(controller->NotCollected().empty());
    EXPECT_TRUE(model->Data().NotCollectedItems.empty());
}

TEST_F(BattlePassControllerTest, PremiumRewardsAreCollectedOnlyOnceThePremiumTrackIsOpen) {
    Add(MakeSeason("Spring", {100, 100}));
    Start();
    EnterLocation();
    controller->AddLevels(1);
    EXPECT_FALSE(controller->CanCollect(Premium(1)));
    EXPECT_FALSE(controller->Collect(Premium(1)));
    EXPECT_EQ(controller->CountCollectable(controller->Current()), 1);
    controller->SetActivePremium();
    // The ledger holds the level the player stood on when the track opened, here 2.
    EXPECT_EQ(ledger.premiumAt, std::vector<std::int32_t>{2});
    EXPECT_TRUE(controller->CanCollect(Premium(1)));
    EXPECT_EQ(controller->CountCollectable(controller->Current()), 2);
    EXPECT_TRUE(controller->Collect(Premium(1)));
    EXPECT_FALSE(controller->Collect(Premium(1))) << "once";
    EXPECT_FALSE(controller->Collect(Premium(2))) << "level 2 is open";
    // One payment of 10 although Premium(1) was tried three times: refused while the track was
    // closed, paid once, then refused as already collected.
    EXPECT_EQ(ledger.grants, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kGold, 10}}));
    EXPECT_EQ(ledger.collected, std::vector<std::string>{"gold"});
}

TEST_F(BattlePassControllerTest, APassedLevelOfOnlyPremiumRewardsShowsCompletedOnceThePremiumTrackIsOpen) {
    // Only the season's config comes from MakeSeason. The rows are written by hand so that level 1
    // has a premium reward alone, level 2 a common one alone and level 3 none.
    configs.push_back(MakeSeason("Spring", {}).config);
    levels = {{"Spring", 1, 100}, {"Spring", 2, 100}, {"Spring", 3, 100}};
    rewards = {{"Spring", 1, 5, "gold", true, false}, {"Spring", 2, 5, "wood", false, false}};
    Start();
    EnterLocation();
    controller->AddLevels(2);
    EXPECT_FALSE(controller->IsLevelCompleted(Level(1))) << "premium only, track closed";
    // Level 2's wood has not been collected, so completed here means passed with something to show
    // on an open track, not emptied.
    EXPECT_TRUE(controller->IsLevelCompleted(Level(2)));
    EXPECT_FALSE(controller->IsLevelCompleted(Level(3))) << "not passed";
    controller->SetActivePremium();
    EXPECT_TRUE(controller->IsLevelCompleted(Level(1)));
}

TEST_F(BattlePassControllerTest, TwoStashAdditionsOfOneItemArePaidAsOneGrantOfTheSum) {
    Add(MakeSeason("Spring", {100}, Day(2026, 1, 1), Day(2027, 1, 1)));
    Add(MakeSeason("Summer", {100}, Day(2026, 2, 1), Day(2027, 1, 1)));
    incentives = {{"Spring", 5, "nails", false}, {"Summer", 8, "nails", false}};
    Start();
    EnterLocation();
    // Replacing a season closes it just as setting null does. Spring puts its 5 nails in the stash
    // here and Summer adds 8 on the next line, which makes 13 in a single entry.
    controller->SetCurrent(controller->TryGetBattlePass("Summer"));
    controller->SetCurrent(nullptr);
    EXPECT_EQ(model->Data().NotCollectedItems.at("nails"), 13);
    controller->CollectNotCollected();
    EXPECT_EQ(ledger.grants, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kNails, 13}}));
}

TEST_F(BattlePassControllerTest, WithoutASeasonNothingMovesAndNoTimeIsLeft) {
    Add(MakeSeason("Spring", {100}));
    Start();
    const int before = changes;
    // Without a season these calls are silent: they neither fail nor raise Changed.
    controller->AddExperience(50);
    controller->AddLevels(2);
    controller->SetActivePremium();
    EXPECT_EQ(changes, before);
    EXPECT_EQ(controller->GetTimeLeft(), platform::TimeSpan());
    EXPECT_EQ(controller->CountCollectable(nullptr), 0);
    EnterLocation();
    EXPECT_EQ(controller->GetTimeLeft(), platform::TimeSpan(28, 0, 0, 0));
}

TEST_F(BattlePassControllerTest, ASavedSeasonNameThatNoRowHasKeepsItsTextAndStartTime) {
    Add(MakeSeason("Spring", {100}));
    // Set before Start, so the controller finds it as saved progress of a season that the tables
    // do not have.
    data.ActiveBattlePass = "Winter";
    data.StartedTime = Day(2026, 5, 1);
    data.CompletedBattlePass = {"Winter"};
    Start();
    EXPECT_EQ(controller->Current(), nullptr);
    controller->Update();
    // Current is null, yet the update must not take that for an ended season and clear the saved
    // name.
    EXPECT_EQ(model->Data().ActiveBattlePass, "Winter");
    EXPECT_EQ(model->Data().StartedTime, Day(2026, 5, 1));
    EnterLocation();
    EXPECT_EQ(Current().Name(), "Spring") << "another season may start";
}

TEST_F(BattlePassControllerTest, RowsAndStashEntriesNamingNoItemAreLoggedAndNeverGranted) {
    Add(MakeSeason("Spring", {100}));
    rewards.push_back({"Spring", 1, 4, "unobtainium", false, false});
    incentives = {{"Spring", 2, "moonrock", false}};
    data.NotCollectedItems = {{"stardust", 3}};
    // Rows are counted from 0. The one-level season brings a wood row and a gold row, so the row
    // added by the test is number 2.
    ExpectError("[BattlePass] BattlePassRewards row 2 ('unobtainium') names no item");
    ExpectError("[BattlePass] NotCollectedItems row 0 ('stardust') names no item");
    ExpectError("[BattlePass] BattlePassIncentiveRewards row 0 ('moonrock') names no item");
    Start();
    EnterLocation();
    controller->AddLevels(1);
    EXPECT_EQ(Level(1).CommonRewards().size(), 1u) << "the row is left out";
    EXPECT_TRUE(controller->NotCollected().empty());
    // Closing the season moves level 1's uncollected wood to the stash, so wood is the only item
    // the next call can pay.
    controller->SetCurrent(nullptr);
    controller->CollectNotCollected();
    for (const auto& [item, amount] : ledger.grants) EXPECT_EQ(item, kWood);
    // The entry is hidden from NotCollected but stays in the saved data, even after the stash has
    // been collected.
    EXPECT_EQ(model->Data().NotCollectedItems.at("stardust"), 3) << "kept for a later catalogue";
}

}  // namespace
}  // namespace battlepasstest
