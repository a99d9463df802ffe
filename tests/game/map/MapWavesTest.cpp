// Waves on the world map: a trip that fell due while the game was closed,
// scripted waves and their conditions, calling off the raiders, and rows
// that name what does not exist.
#include <gtest/gtest.h>

#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/prefs/PrefsStore.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

using game::MoveType;
using game::WaveKind;
constexpr std::int64_t kSecond = 10'000'000;

game::LocationWaveConfig Scripted(std::string id, WaveKind kind, std::string conditions, std::int64_t seconds = 100) {
    game::LocationWaveConfig row;
    row.WaveID = std::move(id);
    row.LocationStart = "OldMill";
    row.LocationEnd = "HomeLocation";
    row.Model = kind;
    row.TimeWave = seconds;
    row.ConditionsID = std::move(conditions);
    row.Indicator = kind == WaveKind::Raider ? game::IndicatorType::RaiderWave : game::IndicatorType::ZombieWave;
    return row;
}

class MapWavesTest : public MapSceneWorld {
protected:
    std::vector<std::string> Running() const {
        std::vector<std::string> ids;
        for (const auto& wave : waveModel->WaveEntities()) ids.push_back(wave->WaveId());
        return ids;
    }
    std::vector<game::WaveParameters> Build() {
        std::vector<game::WaveParameters> list;
        waves->BuildWaveList(list);
        return list;
    }
};

TEST_F(MapWavesTest, ATripDueWhileTheGameWasClosedEndsAtTheFirstCheckWithOneArrival) {
    MapRows rows;
    const std::int64_t now = SetTime::Ticks();
    rows.savedWaves = game::LocationWaveData{
        {game::WaveSaveData("PlayerMove", "HomeLocation", "OldMill", WaveKind::PlayerWalk, now - 600 * kSecond,
                            now - kSecond, 0)}};
    rows.savedMap = game::MapData{"OldMill", MoveType::Walk};
    std::vector<std::optional<platform::Vector2>> focus;
    OpenMap(std::move(rows), false);
    auto connection = map->FocusRequested.Connect([&](std::optional<platform::Vector2> at) { focus.push_back(at); });
    const int visits = 0;  // a fresh record
    Step(3);
    EXPECT_EQ(mapModel->MoveType(), MoveType::Stay);
    EXPECT_EQ(mapModel->CurrentLocation(), game::LocationsId("OldMill"));
    EXPECT_TRUE(waveModel->Data().Waves.empty());
    EXPECT_TRUE(bus.Has("Ending:HomeLocation>OldMill"));
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0], Location("OldMill").Position());
    EXPECT_EQ(Location("OldMill").VisitCount(), visits) << "the visit was counted when the trip started";
    EXPECT_TRUE(Location("OldMill").IsCanEnter());
}

TEST_F(MapWavesTest, ScriptedWavesStartWhenTheListIsBuiltAndTheZombieFlagHoldsThemBack) {
    MapRows rows;
    rows.waves = {Scripted("RaiderWave", WaveKind::Raider, ""),
                  Scripted("ZombieWave", WaveKind::Zombie, "NoZombieAttack")};
    rows.waveConditions = {{"NoZombieAttack", game::LocationConditionType::ZombieWave, "==", 0}};
    OpenMap(std::move(rows));
    EXPECT_TRUE(Running().empty()) << "nothing starts before the wave view builds its list";
    const auto list = Build();
    EXPECT_EQ(Running(), (std::vector<std::string>{"RaiderWave", "ZombieWave"}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Indicator, game::IndicatorType::RaiderWave);
    EXPECT_EQ(list[0].TimerEnd - list[0].TimerStart, 100 * kSecond);

    time.Advance(100'000);
    waves->CheckDueWaves();
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(game::PrefsStore::GetInt("RaiderIsWave"), 1);
    EXPECT_EQ(game::PrefsStore::GetInt("ZombiesIsWave"), 1);

    Build();
    EXPECT_EQ(Running(), std::vector<std::string>{"RaiderWave"}) << "unconditioned: again; zombies: flag set";
    game::PrefsStore::SetInt("ZombiesIsWave", 0);  // the home scene dealt with the attack
    Build();
    EXPECT_EQ(Running(), (std::vector<std::string>{"RaiderWave", "ZombieWave"}));
}

TEST_F(MapWavesTest, CallingOffTheRaidersTakesExactly200GoldOrOpensTheShop) {
    struct Case {
        int gold;
        bool cancelled;
    };
    for (const Case c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.gold);
        if (!map) {
            MapRows rows;
            rows.waves = {Scripted("RaiderWave", WaveKind::Raider, "")};
            OpenMap(std::move(rows));
        }
        Build();
        manager->Currency().AddGold(c.gold - manager->Currency().Gold(), "test");
        manager->Raiders().SetRaiderStatus(40);
        shop->opened.clear();
        std::optional<bool> answer;
        raiders->CancelAttack([&](bool ok) { answer = ok; });
        EXPECT_EQ(answer, c.cancelled);
        EXPECT_EQ(manager->Currency().Gold(), c.cancelled ? 0 : 199);
        EXPECT_EQ(manager->Raiders().RaiderStatus(), c.cancelled ? 60 : 40);
        EXPECT_EQ(Running().empty(), c.cancelled);
        EXPECT_EQ(shop->opened, c.cancelled ? std::vector<std::string>{} : std::vector<std::string>{"Coins"});
        EXPECT_EQ(bus.Has("Cancelled:200"), c.cancelled);
    }
}

TEST_F(MapWavesTest, UnknownConditionsAndRepeatedSavedWavesAreLoggedAtLoadAndNeverThrowLater) {
    ExpectError("wave 'ZombieWave' names a condition without a row");
    ExpectError("two saved waves of id 'RaiderWave'");
    ExpectError("condition 'Twice' has more than one row");
    MapRows rows;
    rows.waves = {Scripted("RaiderWave", WaveKind::Raider, "Twice"), Scripted("ZombieWave", WaveKind::Zombie, "Nope;")};
    rows.waveConditions = {{"Twice", game::LocationConditionType::Lvl, "==", 0},
                           {"Twice", game::LocationConditionType::Lvl, "==", 1}};
    const std::int64_t now = SetTime::Ticks();
    rows.savedWaves = game::LocationWaveData{
        {game::WaveSaveData("RaiderWave", "OldMill", "HomeLocation", WaveKind::Raider, now, now + 900 * kSecond, 0),
         game::WaveSaveData("RaiderWave", "OldMill", "HomeLocation", WaveKind::Raider, now, now + 5 * kSecond, 0)}};
    OpenMap(std::move(rows));
    ASSERT_EQ(waveModel->Data().Waves.size(), 1u);
    EXPECT_EQ(waveModel->Data().Waves[0].TimeEnd, now + 900 * kSecond) << "the first record is kept";
    std::vector<game::WaveParameters> list;
    EXPECT_NO_THROW(waves->BuildWaveList(list));
    EXPECT_EQ(Running(), std::vector<std::string>{"RaiderWave"}) << "a wave naming an unknown condition never starts";
}

} // namespace
} // namespace gametest
