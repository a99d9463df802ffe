// The strikes on neighbour walls as shipped: every strike of a forest wall
// sounds on the effects group through the wall's own source, and however the
// strikes on the raiders' building fall, each wall makes its noise and sends
// its news once, on the strike that wrecks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace {

// Strikes walls through Interact and checks the sound, the noise level and the destruction events
// that follow. The first test strikes each forest wall down and then reads the audio log. The
// second strikes walls of a building in random order, compares the noise level before and after
// each strike, and lets a WallHeadlines object count the events by wall id. That counter has to be
// on the bus before the first strike, or early events would be missed.
class WallHeadlines : public platform::Object {
    HF_TYPE_BODY(WallHeadlines)
public:
    std::map<std::string, int> count;
    void On(const game::WallDestroyedEvent& event) { ++count[event.UniqueId]; }
};
HF_TYPE(WallHeadlines, "Tests.Raid.WallHeadlines", HF_BASES(platform::Object))

TEST(WallStrikesTest, EachStrikeOfAForestWallSoundsOnTheEffectsGroupFromTheWall) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game.Engine().StepFrames(30);
    ASSERT_TRUE(gametest::EnterLocation(game, "Level02"));
    const platform::AudioMixerGroup* effects = game::audio::AudioSettingsBehaviour::Instance().soundGroup;
    ASSERT_NE(effects, nullptr);
    for (game::AnothersWallObject* wall : platform::FindObjectsOfType<game::AnothersWallObject>()) {
        SCOPED_TRACE(wall->uniqueId);
        ASSERT_NE(wall->hitSound.Get(), nullptr) << "the forest's walls sound when struck";
        // Without this, the events of walls struck earlier would still be in the log and would
        // count as hits whenever two walls share a clip.
        platform::AudioLog::Clear();
        // A wall with a HitCount of 3 gets three strikes here, the third being the one that wrecks
        // it, so the wrecking strike has to sound like the others.
        for (int strike = 0; strike < wall->HitCount; ++strike) wall->Interact();
        game.Engine().StepFrames(1);
        int hits = 0;
        for (const platform::AudioEvent& event : platform::AudioLog::Events()) {
            if (event.clip != wall->hitSound.Get()->Name()) continue;
            ++hits;
            EXPECT_EQ(event.kind, platform::AudioEventKind::OneShot);
            EXPECT_EQ(event.source, wall->GetGameObject().Name()) << "played at the wall, by the wall";
            EXPECT_EQ(event.group, effects->Name());
        }
        EXPECT_EQ(hits, wall->HitCount);
    }
    for (const auto& entry : game.log.Errors()) ADD_FAILURE() << "logged: " << entry.message;
}

// Seeded strikes at random walls of a drawn building, several rounds.
TEST(WallStrikesTest, SeededStrikesWreckEachWallOnceWithItsNoiseAndNewsOnce) {
    // One generator serves both buildings, so the strikes on the second depend on how many draws
    // the first used up.
    std::mt19937 random(20270103);
    for (const std::int32_t building : {10, 39}) {
        SCOPED_TRACE("building " + std::to_string(building));
        gametest::RaidersHouseVisit visit;
        // Stored after the visit has booted the game and before Enter, so the number is already in
        // the prefs when the location loads.
        game::PrefsStore::SetInt(game::NeighborLocationFromRaiders::kBuildingNumberKey, building);
        ASSERT_TRUE(visit.Enter());
        WallHeadlines news;
        framework::EventManager* bus = game::AnothersWallObject::Bus();
        ASSERT_NE(bus, nullptr);
        bus->Subscribe<game::WallDestroyedEvent>(&news, &WallHeadlines::On);
        game::NoiseController* noise = gametest::RaidersHouseVisit::Noise();
        ASSERT_NE(noise, nullptr);
        std::vector<game::AnothersWallObject*> walls = gametest::RaidersHouseVisit::Walls();
        ASSERT_FALSE(walls.empty());

        std::map<game::AnothersWallObject*, int> strikes;
        int total = 0;
        // Two walls with hit counts 3 and 5 give 16 strikes. Many then land on walls already down,
        // while an unlucky wall may still stand at the end.
        for (game::AnothersWallObject* wall : walls) total += 2 * wall->HitCount;
        for (int step = 0; step < total; ++step) {
            game::AnothersWallObject* wall =
                walls[std::uniform_int_distribution<std::size_t>(0, walls.size() - 1)(random)];
            const std::int32_t before = noise->State().noiseLevel;
            const bool wasStanding = !wall->IsDestroyed();
            wall->Interact();
            ++strikes[wall];
            const bool wreckedNow = wasStanding && wall->IsDestroyed();
            EXPECT_EQ(wall->IsDestroyed(), strikes[wall] >= wall->HitCount) << wall->uniqueId;
            // With a level of 8, a wall noise of 5 and a maximum of 10, the wrecking strike must
            // give min(13, 10) = 10. A strike before or after that one must leave 8.
            const std::int32_t expected =
                wreckedNow ? std::min(before + wall->Noise, noise->State().maxNoiseLevel) : before;
            EXPECT_EQ(noise->State().noiseLevel, expected) << wall->uniqueId << " strike " << strikes[wall];
        }
        for (game::AnothersWallObject* wall : walls) {
            const auto heard = news.count.find(wall->uniqueId);
            EXPECT_EQ(heard == news.count.end() ? 0 : heard->second, wall->IsDestroyed() ? 1 : 0) << wall->uniqueId;
        }
        // The counter is destroyed before the visit, being declared later, so the bus must drop
        // its pointer while both still exist.
        bus->Unsubscribe<game::WallDestroyedEvent>(&news, &WallHeadlines::On);
    }
}

}  // namespace
