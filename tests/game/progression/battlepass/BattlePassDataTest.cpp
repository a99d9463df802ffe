// What the battle pass keeps and rebuilds: the entities' events, the saved
// data's JSON round trip, a reload mid-season, and that every reward of a
// track is paid at most once whatever the player does.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/codec/Json.h"
#include "tests/game/progression/battlepass/BattlePassWorld.h"

namespace battlepasstest {
namespace {

using BattlePassDataTest = BattlePassWorld;

// A constants table of the test's own.
class Constants : public game::IConstantsReader {
public:
    // Holds just the rows a case passes in, so a constant left out is truly missing.
    explicit Constants(std::map<std::string, std::string, std::less<>> rows) : rows_(std::move(rows)) {}

protected:
    // Null tells the reader that the constant does not exist. Otherwise the pointer leads into the
    // map and is valid only as long as this object lives.
    const std::string* FindText(std::string_view key) const override {
        auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }

private:
    // The transparent comparison lets find take the string_view key without building a string
    // first.
    std::map<std::string, std::string, std::less<>> rows_;
};

TEST_F(BattlePassDataTest, TheEntitiesRaiseTheirEventsAsTheirValuesChange) {
    game::BattlePassLevelEntity level({"Spring", 1, 100}, {}, {});
    int levelChanges = 0, reachedUpdates = 0;
    std::vector<std::int32_t> gains;
    auto a = level.Changed.Connect([&] { ++levelChanges; });
    auto b = level.ReachedUpdated.Connect([&](game::BattlePassLevelEntity&) { ++reachedUpdates; });
    auto c = level.ExperienceGained.Connect([&](std::int32_t gain) { gains.push_back(gain); });
    // SetIsReached raises its events on each assignment, even of the same value. SetExperience
    // differs: going from 0 to 40 reports 40, down to 10 reports 0, and setting 10 again reports
    // nothing.
    level.SetIsReached(true);
    level.SetIsReached(true);
    EXPECT_EQ(levelChanges, 2) << "every assignment counts";
    EXPECT_EQ(reachedUpdates, 2);
    level.SetExperience(40);
    level.SetExperience(10);
    level.SetExperience(10);
    EXPECT_EQ(gains, (std::vector<std::int32_t>{40, 0})) << "a lowering gains 0; the same value nothing";

    game::BattlePassConfig config;
    config.Name = "Spring";
    config.Duration = platform::TimeSpan(1, 0, 0, 0);
    game::BattlePassEntity pass(config, {});
    // Setting the start also derives the end: June 1 plus the duration of one day is June 2.
    pass.SetStartedTime(Day(2026, 6, 1));
    EXPECT_EQ(pass.EndTime(), Day(2026, 6, 2));
    // An end set by hand replaces the derived one. Setting the same start again must not derive it
    // anew, or July 1 would fall back to June 2.
    pass.SetEndTime(Day(2026, 7, 1));
    // Connected only now, so the assignments above are not counted.
    int passChanges = 0;
    auto d = pass.Changed.Connect([&] { ++passChanges; });
    pass.SetStartedTime(Day(2026, 6, 1));
    EXPECT_EQ(pass.EndTime(), Day(2026, 7, 1)) << "an unchanged start leaves the end";
    EXPECT_EQ(passChanges, 0);

    game::BattlePassRewardEntity reward({"Spring", 1, 5, "wood", false, false}, 21);
    EXPECT_EQ(reward.ToString(), "BattlePass Reward Entity False wood x5");
}

TEST_F(BattlePassDataTest, ARewardOfALevelTheSeasonHasNotIsNeverShownNorGranted) {
    Add(MakeSeason("Spring", {100, 100}));
    // The season has levels 1 and 2 only. Its own rewards fill rows 0 to 3, which makes this row 4
    // in the logged message.
    rewards.push_back({"Spring", 3, 9, "nails", false, false});
    Start();
    EnterLocation();
    // Both levels cost 200 together, so the player ends at level 3, one past the last. That is the
    // very number the stray reward names, and it still must not be paid.
    controller->AddExperience(1000);
    std::vector<game::BattlePassRewardEntity*> collected;
    controller->CollectAll(Current(), collected);
    EXPECT_EQ(collected.size(), 2u);
    EXPECT_EQ(Granted(kNails), 0);
    EXPECT_TRUE(log.Contains("BattlePassRewards row 4 ('nails') belongs to level 3"));
}

// Collected marks are kept by item name for each level and track, not for each row. Taking the
// first wood reward therefore marks the second as well, and its 3 wood are not paid.
TEST_F(BattlePassDataTest, TwoRewardsOfOneItemOnOneTrackShareOneCollectedMark) {
    Add(MakeSeason("Spring", {100}));
    rewards.push_back({"Spring", 1, 3, "wood", false, false});
    Start();
    EnterLocation();
    controller->AddLevels(1);
    ASSERT_EQ(Level(1).CommonRewards().size(), 2u);
    EXPECT_TRUE(controller->Collect(Common(1, 0)));
    EXPECT_FALSE(controller->CanCollect(Common(1, 1)));
    EXPECT_FALSE(controller->Collect(Common(1, 1)));
    EXPECT_EQ(Granted(kWood), 1);
    // The mark is all that is saved, so after a reload both rewards read it and show as collected.
    Reload();
    EXPECT_TRUE(Common(1, 0).IsRewarded());
    EXPECT_TRUE(Common(1, 1).IsRewarded());
}

TEST_F(BattlePassDataTest, TheSavedDataReadsBackEqualAndAReloadRebuildsTheSameEntities) {
    Add(MakeSeason("Spring", {100, 100, 100}));
    Add(MakeSeason("Summer", {50}));
    incentives = {{"Spring", 4, "nails", false}};
    Start();
    EnterLocation();
    // 160 completes level 1 and leaves 60 on level 2. With premium opened and one premium reward
    // collected, the saved data has more than default values to carry through the round trip.
    controller->AddExperience(160);
    controller->SetActivePremium();
    ASSERT_TRUE(controller->Collect(Premium(1)));
    const game::BattlePassesData& saved = model->Data();
    const std::string text = platform::Json::Write(saved);
    game::BattlePassesData read;
    platform::Json::ReadInto(text, read);
    EXPECT_EQ(read, saved) << text;
    EXPECT_NE(text.find("\"Levels\":{\"1\":"), std::string::npos) << "int keys as object keys";

    // Describes the pass as text because a reload rebuilds the entities, so pointers or references
    // from before it cannot be compared. Current is asked anew on each call for the same reason.
    const auto shape = [this] {
        std::vector<std::string> rows;
        const game::BattlePassEntity& pass = Current();
        rows.push_back(pass.Name() + " " + std::to_string(pass.Level()) + " " + std::to_string(pass.Experience()) +
                       (pass.IsPremium() ? " premium " : " ") + pass.EndTime().ToString("o"));
        for (const auto& [number, level] : pass.Levels()) {
            std::string row = std::to_string(number) + (level->IsReached() ? " reached " : " open ") +
                              std::to_string(level->Experience());
            for (const auto* reward : level->AllRewards()) row += " " + reward->ToString();
            rows.push_back(row);
        }
        return rows;
    };
    const auto before = shape();
    Reload();
    EXPECT_EQ(shape(), before);
}

TEST_F(BattlePassDataTest, EveryRewardIsPaidAtMostOnceDirectlyOrThroughTheStash) {
    // The fixed seed gives the same steps on each execution, so a run number in a failure can be
    // replayed.
    std::mt19937 random(20270102);
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        TearDownPass();
        // The previous run has moved the clock forward, so each run sets it back to the same day.
        now = Day(2026, 6, 1);
        Add(MakeSeason("Spring", {100, 50, 0, 200, 100}, Day(2026, 1, 1), Day(2027, 1, 1), 10));
        Add(MakeSeason("Summer", {60, 60, 60}, Day(2026, 3, 1), Day(2027, 1, 1), 10));
        // One common and one premium incentive, so the final sum depends on whether Summer's track
        // was opened.
        incentives = {{"Spring", 5, "nails", false}, {"Summer", 6, "nails", true}};
        Start();
        std::int32_t stashPaid = 0;
        for (int step = 0; step < 30; ++step) {
            // Fetched anew at each step, since an earlier step may have ended the season or
            // reloaded its entities. It is null when no season is on.
            game::BattlePassEntity* pass = controller->Current();
            switch (random() % 9) {
                case 0: controller->AddExperience(static_cast<std::int32_t>(random() % 250)); break;
                case 1: controller->AddLevels(static_cast<std::int32_t>(random() % 3)); break;
                case 2:
                    if (pass && !pass->Levels().empty()) {
                        // Map iterators cannot jump, so the random level is reached by stepping
                        // from the first.
                        auto& level = *std::next(pass->Levels().begin(), random() % pass->Levels().size())->second;
                        auto all = level.AllRewards();
                        // Picks among all rewards of the level, including closed, premium or
                        // already collected ones, which Collect has to refuse.
                        if (!all.empty()) controller->Collect(*all[random() % all.size()]);
                    }
                    break;
                case 3:
                    if (pass) {
                        auto& level = *std::next(pass->Levels().begin(), random() % pass->Levels().size())->second;
                        std::vector<game::BattlePassRewardEntity*> got;
                        controller->CollectLevel(level, got);
                    }
                    break;
                case 4:
                    if (pass) {
                        std::vector<game::BattlePassRewardEntity*> got;
                        controller->CollectAll(*pass, got);
                    }
                    break;
                case 5: controller->SetActivePremium(); break;
                case 6:
                    // Steps of four days let seasons run out in the middle of a run, with rewards
                    // still uncollected.
                    now = *now + platform::TimeSpan(4, 0, 0, 0);
                    controller->Update();
                    break;
                case 7:
                    // Added up before the call below, which empties the stash.
                    for (const auto& [item, entry] : controller->NotCollected()) stashPaid += entry->Config().Count;
                    controller->CollectNotCollected();
                    break;
                case 8: Reload(); break;
            }
            // Entering after each step lets the next season start once one has ended.
            EnterLocation();
        }
        // The grants are the rewards marked collected (directly or moved to the
        // stash), less what still waits in the stash.
        std::int32_t marked = 0;
        // Finished seasons keep their progress in the saved data, so this walks them as well as
        // the running one. Rewards moved to the stash carry the same mark as those paid directly.
        for (const auto& [season, progress] : model->Data().Data)
            for (const auto& [number, levelData] : progress.Levels) {
                for (const game::BattlepassReward& row : rewards) {
                    if (row.BattlePassName != season || row.Level != number) continue;
                    const auto& marks = row.IsPremiumItem ? levelData.CollectedPremiumRewards : levelData.CollectedRewards;
                    if (game::HasMark(marks, row.Item)) marked += row.Count;
                }
            }
        // Incentives carry no mark and are worked out from the seasons instead. The completed list
        // can include the running season, which has not paid its incentives yet and is skipped. A
        // premium incentive counts only if that season's track was opened.
        std::int32_t incentivesPaid = 0, waiting = 0, granted = 0;
        for (const auto& [item, count] : model->Data().NotCollectedItems) waiting += count;
        for (const auto& [item, amount] : ledger.grants) granted += amount;
        // Incentives enter the stash once per finished season.
        for (const std::string& season : model->Data().CompletedBattlePass)
            if (season != model->Data().ActiveBattlePass)
                for (const auto& row : incentives)
                    if (row.BattlePassName == season &&
                        (!row.IsPremiumItem || model->Data().Data.at(season).IsPremium))
                        incentivesPaid += row.Count;
        // A reward of 2 moved to the stash adds 2 to waiting and 2 to marked; once paid, the 2
        // pass from waiting to granted. A double payment would raise the left side alone, and a
        // lost reward the right side alone.
        EXPECT_EQ(granted + waiting, marked + incentivesPaid);
        // Stash payments are part of the ledger, next to the rewards collected directly, so they
        // can at most equal its total.
        EXPECT_LE(stashPaid, granted);
    }
}

TEST_F(BattlePassDataTest, TheModelReadsItsConstantsAndAnEndTimeMissingOrUnreadableAsNone) {
    Add(MakeSeason("Spring", {100}));
    startLevel = 3;
    Start();
    Step();
    EXPECT_TRUE(model->IsEnabled());
    EXPECT_EQ(model->StartLevel(), 3);
    EXPECT_EQ(model->EndTime(), platform::DateTime(2030, 12, 31, 23, 59, 59));

    // The end time is missing, then not a date at all, then shaped like a date but with a month
    // 13.
    const struct {
        std::map<std::string, std::string, std::less<>> rows;
        const char* logged;
    } cases[] = {
        {{}, "Can't find BattlePass/EndTime constant"},
        {{{"BattlePass/EndTime", "soon"}}, "Constant BattlePass/EndTime has value 'soon', which is not a date-time"},
        {{{"BattlePass/EndTime", "2030/13/31 23:59:59"}}, "'2030/13/31 23:59:59', which is not a date-time"},
    };
    // The tables below hold at most the end time, so reading them also reports these two constants
    // as missing.
    ExpectError("Can't find BattlePass/IsEnabled constant");
    ExpectError("Can't find BattlePass/StartLevel constant");
    for (const auto& c : cases) {
        ExpectError(c.logged);
        const Constants constants(c.rows);
        model->ReadConstants(&constants);
        // The model held a valid end time from Start. A failed read has to clear it instead of
        // keeping the old one.
        EXPECT_EQ(model->EndTime(), std::nullopt) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

}  // namespace
}  // namespace battlepasstest
