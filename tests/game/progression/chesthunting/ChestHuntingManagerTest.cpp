// The chest hunting event over a small document: slot times, the mission
// draws, replaced missions, points to chests and the prize, the event's end,
// a new event, a restart, the merge of a saved state with a changed document,
// and what waits for the trusted time.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/progression/chesthunting/ChestHuntingWorld.h"

namespace gametest {
namespace {

using game::ChestStatus;
using game::MissionDifficulty;
using game::MissionStatus;
using game::PrizeStatus;

class ChestHunting : public HuntWorld {};

struct SlotCase {
    const char* name;
    std::int64_t easySeconds;  // the Easy slot length
    std::int64_t madeAt;       // ms after the start
    std::int64_t start;        // expected, ms after the start
    std::int64_t end;          // expected, ms after the start
};

TEST_F(ChestHunting, SlotTimesFollowTheSlotLengthFromTheEventStart) {
    const SlotCase cases[] = {
        {"first slot", 3600, 10 * 60 * 1000, 0, kHour},
        {"just before a boundary", 3600, kHour - 1, 0, kHour},
        {"on a boundary", 3600, kHour, kHour, 2 * kHour},
        {"across boundaries", 3600, 5 * kHour + 7, 5 * kHour, 6 * kHour},
        // No slot length: the mission lasts the whole event.
        {"no slot length", 0, 5 * kHour + 7, 0, kEnd - kStart},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string document = HuntDocument();
        const std::string from = R"({"time":3600,"difficulty":0})";
        document.replace(document.find(from), from.size(),
                         R"({"time":)" + std::to_string(c.easySeconds) + R"(,"difficulty":0})");
        Start(document);
        EXPECT_EQ(hunt->SlotStart(MissionDifficulty::Easy, kStart + c.madeAt), kStart + c.start);
        EXPECT_EQ(hunt->SlotEnd(MissionDifficulty::Easy, kStart + c.start), kStart + c.end);
    }
}

TEST_F(ChestHunting, AMissionExpiresAtItsSlotEndAndOneOfItsDifficultyReplacesIt) {
    now = kStart + kHour - 1;  // made a millisecond before the first boundary
    Start();
    ASSERT_TRUE(hunt->IsHuntingActive());
    ASSERT_EQ(hunt->Missions().size(), 2u);
    EXPECT_EQ(Slot(0)->ActivateTime(), kStart);
    EXPECT_EQ(hunt->NextCheckTime(), kStart + kHour);
    int changes = 0;
    hunt->MissionsChanged.Connect([&] { ++changes; }).Release();

    At(kStart + kHour - 1);
    EXPECT_TRUE(ledger.expired.empty());
    At(kStart + kHour);
    EXPECT_EQ(ledger.expired, std::vector<std::int32_t>{1});
    EXPECT_EQ(changes, 1);
    // The only Easy mission comes back, in the new slot; the Medium one stays.
    EXPECT_EQ(Slot(0)->Id(), game::MissionId(1));
    EXPECT_EQ(Slot(0)->ActivateTime(), kStart + kHour);
    EXPECT_EQ(Slot(1)->ActivateTime(), kStart);
    // With P 0 a slot would end at the start: the manager would replace on every tick.
    At(kStart + kHour + 16);
    EXPECT_EQ(ledger.expired.size(), 1u);
}

TEST_F(ChestHunting, DrawsAvoidThePreviousMissionUnlessTheFourthDrawRepeatsIt) {
    const std::string secondEasy = R"(,{"id":2,"difficulty":0,"points":10,"GetDescription":"more",
         "task":{"id":902,"taskType":15,"taskValues":{"Enemy":"dog"},"goalCount":1}})";
    int repeats = 0, replacements = 0;
    std::set<std::int32_t> seenFirst;
    for (std::uint32_t seed = 0; seed < 64; ++seed) {
        now = kStart + 10 * 60 * 1000;
        states = MemoryStates();
        Start(HuntDocument("autumn", secondEasy), seed);
        const game::MissionId first = Slot(0)->Id();
        seenFirst.insert(first.Value);
        At(kStart + kHour);
        ++replacements;
        if (Slot(0)->Id() == first) ++repeats;
    }
    // Both Easy missions are drawn first; a repeat needs four equal draws (1 in 16).
    EXPECT_EQ(seenFirst, (std::set<std::int32_t>{1, 2}));
    EXPECT_GT(repeats, 0);
    EXPECT_LT(repeats, replacements / 4);
}

TEST_F(ChestHunting, ADifficultyWithoutMissionsTakesTheFirstConfiguredOne) {
    std::string document = HuntDocument();
    const std::string from = R"("mission_difficulties":[0,1])";
    document.replace(document.find(from), from.size(), R"("mission_difficulties":[0,1,2])");
    const std::string common = R"({"time":7200,"difficulty":1})";
    document.replace(document.find(common), common.size(), common + R"(,{"time":7200,"difficulty":2})");
    Start(document);
    ASSERT_EQ(hunt->Missions().size(), 3u);
    ASSERT_NE(Slot(2), nullptr);
    EXPECT_EQ(Slot(2)->Id(), game::MissionId(1));
}

TEST_F(ChestHunting, AReplacedMissionCompletingLaterPaysNothingAndIsFreed) {
    Start();
    Kill("zombie");  // 1 of 2
    At(kStart + kHour);
    ASSERT_EQ(hunt->ReplacedMissionCount(), 1u);
    Kill("zombie");  // the old one completes; the new one counts 1
    EXPECT_EQ(hunt->Points(), 0);
    EXPECT_TRUE(ledger.completed.empty());
    EXPECT_EQ(Slot(0)->Status(), MissionStatus::NotReady);
    At(kStart + kHour + 16);
    EXPECT_EQ(hunt->ReplacedMissionCount(), 0u);
    Kill("zombie");  // the new one completes and pays
    EXPECT_EQ(hunt->Points(), 10);
    EXPECT_EQ(ledger.completed, std::vector<std::int32_t>{1});
}

TEST_F(ChestHunting, AReplacedMissionStillCountingGoesWithTheManager) {
    Start();
    Kill("zombie");
    At(kStart + kHour);
    ASSERT_EQ(hunt->ReplacedMissionCount(), 1u);
    hunt.reset();
    // No task of the freed manager hears this.
    Kill("zombie", 3);
    EXPECT_TRUE(ledger.completed.empty());
}

TEST_F(ChestHunting, PointsReachingTwoThresholdsAtOnceMakeBothChestsReadyAndEachPaysOnce) {
    Start();
    Kill("runner", 3);  // 35 points
    EXPECT_EQ(hunt->Points(), 35);
    EXPECT_EQ(Slot(1)->Status(), MissionStatus::RewardTaken);
    EXPECT_EQ(ChestStatuses(), (std::vector<ChestStatus>{ChestStatus::Ready, ChestStatus::Ready, ChestStatus::NotReady}));
    EXPECT_EQ(hunt->Prize()->Status(), PrizeStatus::NotReady);
    EXPECT_EQ(states.Saved().Points, 35);

    hunt->ClaimChests();
    hunt->ClaimChests();
    EXPECT_EQ(ledger.claimed, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ledger.granted, (std::map<std::int32_t, std::int32_t>{{3, 100}, {279, 1}}));
    EXPECT_EQ(ledger.sources, (std::vector<std::string>{"ChestHunting", "ChestHunting"}));
    EXPECT_EQ(states.Saved().Chests.at(0)->Status, ChestStatus::RewardSent);
    hunt->ClaimPrize();  // not Ready
    EXPECT_EQ(ledger.grants.size(), 2u);
}

TEST_F(ChestHunting, TheEndSendsReadyRewardsOnceAndANewEventNameDropsThem) {
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "a new event name" : "the end of the event");
        states = MemoryStates();
        ledger.grants.clear();
        ledger.granted.clear();
        ledger.ended.clear();
        ledger.started.clear();
        now = kStart + 10 * 60 * 1000;
        Start();
        Kill("runner", 3);
        Kill("zombie", 2);  // 45 points: two chests and the prize Ready
        ASSERT_EQ(hunt->Prize()->Status(), PrizeStatus::Ready);
        if (renamed) {
            Start(HuntDocument("winter"));
            EXPECT_EQ(ledger.ended, std::vector<std::string>{"autumn"});
            EXPECT_EQ(ledger.started, (std::vector<std::string>{"autumn", "winter"}));
            EXPECT_TRUE(ledger.grants.empty());
            EXPECT_EQ(hunt->Points(), 0);
            EXPECT_EQ(ChestStatuses(), std::vector<ChestStatus>(3, ChestStatus::NotReady));
            EXPECT_EQ(*states.Saved().EventName, "winter");
            continue;
        }
        At(kEnd + 1);
        EXPECT_FALSE(hunt->IsHuntingActive());
        EXPECT_EQ(ledger.ended, std::vector<std::string>{"autumn"});
        EXPECT_EQ(ledger.granted, (std::map<std::int32_t, std::int32_t>{{3, 1100}, {279, 1}, {22, 2}}));
        EXPECT_TRUE(hunt->Missions().empty());
        EXPECT_TRUE(hunt->Chests().empty());
        const game::ChestHuntingSave saved = states.Saved();
        EXPECT_FALSE(saved.IsHuntingActive);
        EXPECT_TRUE(saved.Chests.empty());
        // A restart after the end sends nothing again.
        Start();
        At(kEnd + 2);
        EXPECT_EQ(ledger.grants.size(), 4u);
    }
}

TEST_F(ChestHunting, ARestartMidEventKeepsMissionsAndAddsPointsOfMissionsSavedReady) {
    Start();
    Kill("runner", 2);  // kills save the progress
    const std::int64_t activated = Slot(1)->ActivateTime();
    Start();
    ASSERT_EQ(Slot(1)->Id(), game::MissionId(3));
    EXPECT_EQ(Slot(1)->ActivateTime(), activated);
    EXPECT_EQ(Slot(1)->GameTask()->State().Count, 2);
    EXPECT_EQ(ledger.started.size(), 1u);  // not started again
    Kill("runner");
    EXPECT_EQ(hunt->Points(), 35);

    // A mission saved Ready without its points (killed before they were added).
    game::ChestHuntingSave saved = states.Saved();
    saved.Points = 0;
    for (auto& chest : saved.Chests) chest->Status = ChestStatus::NotReady;
    saved.Missions.at(1)->Status = MissionStatus::Ready;
    states.texts[game::ChestHuntingSave::kKey] = platform::Json::Write(saved);
    Start();
    EXPECT_EQ(hunt->Points(), 35);
    EXPECT_EQ(Slot(1)->Status(), MissionStatus::RewardTaken);
    EXPECT_EQ(ChestStatuses(), (std::vector<ChestStatus>{ChestStatus::Ready, ChestStatus::Ready, ChestStatus::NotReady}));
}

TEST_F(ChestHunting, ASavedStateMergesWithAChangedDocument) {
    // Saved under the document of before: chest 9 and mission 7 are gone.
    game::ChestHuntingSave saved;
    saved.EventName = "autumn";
    saved.IsHuntingActive = true;
    saved.Points = 25;
    saved.Prize = game::PrizeSave{PrizeStatus::NotReady};
    saved.Chests = {game::ChestSave{2, ChestStatus::Ready}, game::ChestSave{9, ChestStatus::Ready}, std::nullopt};
    game::MissionSave gone;
    gone.Id = 7;
    game::MissionSave kept;
    kept.Id = 3;
    kept.ActivateTime = kStart;
    kept.TaskState = game::TaskState(903);
    kept.TaskState.Count = 1;
    saved.Missions = {gone, kept};
    states.texts[game::ChestHuntingSave::kKey] = platform::Json::Write(saved);

    hasTime = false;  // loads, but nothing is brought in line yet
    Start();
    ASSERT_EQ(hunt->Chests().size(), 5u);
    EXPECT_EQ(hunt->Chests()[0]->Id(), game::ChestId(2));
    EXPECT_EQ(hunt->Chests()[0]->Status(), ChestStatus::Ready);
    EXPECT_EQ(hunt->Chests()[1], nullptr);
    EXPECT_EQ(hunt->Chests()[2], nullptr);
    EXPECT_EQ(hunt->Chests()[3]->Id(), game::ChestId(1));
    EXPECT_EQ(hunt->Chests()[4]->Id(), game::ChestId(3));
    EXPECT_EQ(Slot(0), nullptr);
    EXPECT_EQ(Slot(1)->GameTask()->State().Count, 1);

    hasTime = true;
    At(now);
    // Sorted by points; the missing mission's slot is filled; the Ready chest
    // 2 lifts the total to its 30 points, which reach chest 1.
    std::vector<std::int32_t> order;
    for (const auto& chest : hunt->Chests())
        if (chest) order.push_back(chest->Id().Value);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(hunt->Points(), 30);
    EXPECT_EQ(hunt->Chests()[2]->Status(), ChestStatus::Ready);
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_EQ(Slot(0)->Id(), game::MissionId(1));
    EXPECT_EQ(Slot(1)->GameTask()->State().Count, 1);
}

TEST_F(ChestHunting, NothingOpensEndsOrIsSentWithoutTheTrustedTime) {
    Start();
    Kill("runner", 3);  // two chests Ready
    const int saves = states.saves;
    // A start before the time service answers reads the clock's 0.
    now = 0;
    hasTime = false;
    Start();
    At(0);
    hunt->ClaimChests();
    EXPECT_TRUE(hunt->IsHuntingActive());
    EXPECT_TRUE(ledger.ended.empty());
    EXPECT_TRUE(ledger.grants.empty());
    EXPECT_EQ(states.saves, saves);
    EXPECT_EQ(ChestStatuses()[0], ChestStatus::Ready);
    // The trusted time arrives: the event runs on, nothing was lost.
    now = kStart + 2 * kHour;
    hasTime = true;
    At(now);
    EXPECT_TRUE(hunt->IsHuntingActive());
    hunt->ClaimChests();
    EXPECT_EQ(ledger.claimed, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(ChestHunting, TheHuntWaitsForTheEventStartAndOpensAtIt) {
    now = kStart - kHour;
    Start();
    EXPECT_FALSE(hunt->IsHuntingActive());
    EXPECT_EQ(hunt->NextCheckTime(), kStart);
    At(kStart - 1);
    EXPECT_TRUE(ledger.started.empty());
    At(kStart);
    EXPECT_EQ(ledger.started, std::vector<std::string>{"autumn"});
    EXPECT_EQ(hunt->Missions().size(), 2u);
    EXPECT_EQ(hunt->GetDaysSinceStart(), 0);
}

}  // namespace
}  // namespace gametest
