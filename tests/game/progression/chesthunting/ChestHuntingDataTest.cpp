// The chest hunting document: the shipped one reads whole; one that does not
// read gives no event, and one without a prize runs without it; both logged.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"
#include "tests/game/progression/chesthunting/ChestHuntingWorld.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

// Checks how the hunting document and its saved state are read, from the parser alone up to a
// running manager. The first tests parse text directly and look at the result, while the fixtures
// start a manager on a document without a prize or over a broken save. Faulty input is expected to
// leave an error in the log in each case, and the tests check for it.
TEST(ChestHuntingDocument, TheShippedDocumentHasThreeSlotsNineMissionsFourChestsAndAPrize) {
    std::ifstream file(std::string(HF_CONTENT_DIR) + "/resources/ChestHunting.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto data = game::ChestHuntingData::Parse(text.str());
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsActive());
    EXPECT_EQ(data->MissionCount(), 3u);
    EXPECT_EQ(data->missions.size(), 9u);
    EXPECT_EQ(data->chests.size(), 4u);
    ASSERT_TRUE(data->event_prize);
    // Chests and the prize name their rewards by id, so each id has to resolve within the same
    // document.
    EXPECT_NE(data->FindReward(data->event_prize->Reward()), nullptr);
    for (const game::ChestConfig& chest : data->chests) EXPECT_NE(data->FindReward(chest.Reward()), nullptr);
    for (const game::MissionConfig& mission : data->missions) {
        EXPECT_NE(data->FindMissionCommon(mission.difficulty), nullptr) << mission.id;
        EXPECT_GT(mission.points, 0) << mission.id;
    }
    // Slots of one to six hours, inside 2025 to 2030.
    for (const game::MissionCommonConfig& common : data->missions_common) {
        EXPECT_GE(common.time, 3600);
        EXPECT_LE(common.time, 6 * 3600);
    }
    // Both are in milliseconds and lie 1826 days apart.
    EXPECT_EQ(data->StartTime(), 1735689600000LL);
    EXPECT_EQ(data->EndTime(), 1893456000000LL);
}

TEST(ChestHuntingDocument, AFaultyDocumentIsLoggedAndGivesNoEventOrNoPrize) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    // Well-formed JSON with text where the chest's id should be a number; the next one is not JSON
    // at all.
    EXPECT_FALSE(game::ChestHuntingData::Parse(R"({"event_name":"x","chests":[{"id":"one"}]})"));
    EXPECT_FALSE(game::ChestHuntingData::Parse("{ not json"));
    std::string noPrize = HuntDocument();
    // Cuts from the prize's key up to the "rewards" key, taking the comma between them along, so
    // the text stays valid JSON. It relies on that order of keys in HuntDocument.
    noPrize.erase(noPrize.find(R"("event_prize")"), noPrize.find(R"("rewards")") - noPrize.find(R"("event_prize")"));
    const auto data = game::ChestHuntingData::Parse(noPrize);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->event_prize);
    // One error for each of the three parses, including the last, which still returned a document.
    EXPECT_EQ(log.Errors().size(), 3u);
}

class ChestHuntingWithoutPrize : public HuntWorld {};

TEST_F(ChestHuntingWithoutPrize, PointsStillReachTheChests) {
    // Announced before Start, since the error is logged while the event is being set up.
    ExpectError("[ChestHunting] The event \"autumn\" names no \"event_prize\": it runs without a prize");
    std::string noPrize = HuntDocument();
    noPrize.erase(noPrize.find(R"("event_prize")"), noPrize.find(R"("rewards")") - noPrize.find(R"("event_prize")"));
    Start(noPrize);
    // Three runners complete the 35-point mission, which passes the thresholds of 20 and 30 but
    // not the 100 of chest 3.
    Kill("runner", 3);
    EXPECT_EQ(hunt->Prize(), nullptr);
    hunt->ClaimPrize();
    hunt->ClaimChests();
    EXPECT_EQ(ledger.claimed, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

class ChestHuntingUnreadableSave : public HuntWorld {};

TEST_F(ChestHuntingUnreadableSave, IsKeptAsideLoggedAndTheEventStartsAfresh) {
    ExpectError("[ChestHunting] The saved chest hunting does not read");
    // Wrong in two ways: the points are text and the closing brace is missing. It must be stored
    // before the manager is built, which reads it.
    game::PrefsStore::SetString(game::ChestHuntingSave::kKey, "{\"Points\": \"many\"");
    // Built by hand instead of through Start, so that the save goes through PrefsStore and not the
    // fixture's in-memory states.
    game::ChestHuntingContext context;  // the preferences store's states
    context.bus = &bus;
    context.clock = [this] { return now; };
    context.hasTime = [] { return true; };
    context.playerLevel = [] { return 1; };
    context.seed = 1;
    hunt = std::make_unique<game::ChestHuntingManager>(ReadDocument(HuntDocument()), factory.get(), context);
    hunt->Init();
    EXPECT_TRUE(hunt->IsHuntingActive());
    EXPECT_EQ(game::PrefsStore::GetString(std::string(game::ChestHuntingSave::kKey) + "_Unreadable"),
              "{\"Points\": \"many\"");
    game::ChestHuntingSave saved;
    // The main key now holds a new, readable save, while the broken text survives only under the
    // other key.
    platform::Json::ReadInto(game::PrefsStore::GetString(game::ChestHuntingSave::kKey), saved);
    EXPECT_EQ(saved.EventName, std::optional<std::string>("autumn"));
}

}  // namespace
}  // namespace gametest
