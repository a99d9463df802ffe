// The noise of the raiders' house as shipped (thresholds 20, 50, 80 with 2,
// 3 and 4 walkers, a cap of 100): what each added amount does to the level,
// the waves and the cap, the clearing two minutes after a full bar, a wave
// with no spawn point far enough, the bar's glide, a revisit during a
// clearing, the wave sets the controller refuses, and the hunt a revival
// starts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/noise/NoiseBarView.h"
#include "game/locations/noise/NoiseConfig.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/noise/SaverLoaderNoise.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "game/locations/noise/IRaidHunters.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using gametest::RaidersHouseVisit;

// Listens to the waves the bus announces.
class WaveLog : public platform::Object {
    HF_TYPE_BODY(WaveLog)
public:
    std::vector<std::int32_t> waves;
    void On(const game::RaidWaveSpawnedEvent& event) { waves.push_back(event.WaveIndex); }
};
HF_TYPE(WaveLog, "Tests.Raid.WaveLog", HF_BASES(platform::Object))

std::size_t Hunters() {
    platform::Transform* root = game::GameManagerSceneController::FindTaggedTransform("Enemy");
    return root ? static_cast<std::size_t>(root->ChildCount()) : 0;
}

class RaidNoiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(visit.Enter());
        ASSERT_NE(RaidersHouseVisit::Noise(), nullptr);
        ASSERT_TRUE(visit.Engine().RunUntil([] { return RaidersHouseVisit::Noise()->Started(); }, 30));
        bus = game::InteractableObject::Bus();
        ASSERT_NE(bus, nullptr);
        bus->Subscribe<game::RaidWaveSpawnedEvent>(&waves, &WaveLog::On);
    }
    void TearDown() override {
        if (bus) bus->Unsubscribe<game::RaidWaveSpawnedEvent>(&waves, &WaveLog::On);
    }

    RaidersHouseVisit visit;
    framework::EventManager* bus = nullptr;
    WaveLog waves;
};

TEST_F(RaidNoiseTest, ShippedSceneStartsQuietWithItsWavesAndNoWarnings) {
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    ASSERT_NE(noise.WaveSet(), nullptr);
    std::vector<std::int32_t> thresholds;
    for (const auto& wave : noise.WaveSet()->NoiseWaves) thresholds.push_back(wave.NoiseLevel);
    EXPECT_EQ(thresholds, (std::vector<std::int32_t>{20, 50, 80}));
    EXPECT_EQ(noise.State().noiseLevel, 0);
    EXPECT_EQ(noise.State().maxNoiseLevel, 100);
    ASSERT_NE(noise.Bar(), nullptr);
    EXPECT_EQ(noise.Bar()->Markers().size(), 3u);
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});
}

struct AddCase {
    const char* what;
    std::vector<std::int32_t> adds;
    std::int32_t level;
    std::vector<std::int32_t> waves;
    std::size_t hunters;  // walkers the waves brought
};

TEST_F(RaidNoiseTest, EachAddMovesTheLevelAndBringsAtMostOneWave) {
    const AddCase cases[] = {
        {"60 from 0 brings the first wave only", {60}, 60, {0}, 2},
        {"the next add, even 0, brings the second", {60, 0}, 60, {0, 1}, 5},
        {"a negative add stops at 0 and brings none", {10, -30}, 0, {}, 0},
        {"an amount below the first threshold brings none", {19}, 19, {}, 0},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(visit.Enter());
        ASSERT_TRUE(visit.Engine().RunUntil([] { return RaidersHouseVisit::Noise()->Started(); }, 30));
        game::NoiseController& noise = *RaidersHouseVisit::Noise();
        noise.RestoreState({});
        waves.waves.clear();
        const std::size_t before = Hunters();
        for (const std::int32_t add : c.adds) noise.AddNoise(add);
        EXPECT_EQ(noise.State().noiseLevel, c.level);
        EXPECT_EQ(waves.waves, c.waves);
        EXPECT_EQ(noise.State().activatedWaves, static_cast<std::int32_t>(c.waves.size()));
        EXPECT_EQ(Hunters() - before, c.hunters);
    }
}

TEST_F(RaidNoiseTest, AFullBarCapsAtTheSecondWaveAndClearsAfterTwoMinutes) {
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    const std::int64_t start = game::NoiseController::Now();
    noise.AddNoise(100);
    EXPECT_EQ(noise.State().noiseLevel, 100);
    EXPECT_EQ(noise.State().maxNoiseLevel, 51);
    EXPECT_NEAR(static_cast<double>(noise.State().timeClearNoiseLevel), static_cast<double>(start + 120), 1.0);
    EXPECT_TRUE(noise.IsClearing());

    // A full bar takes nothing more.
    noise.AddNoise(30);
    EXPECT_EQ(noise.State().activatedWaves, 1);

    visit.Engine().StepFrames(238, 0.5f);
    EXPECT_TRUE(noise.IsClearing());
    visit.Engine().StepFrames(6, 0.5f);
    EXPECT_FALSE(noise.IsClearing());
    EXPECT_EQ(noise.State().noiseLevel, 0);
    EXPECT_EQ(noise.State().activatedWaves, 0);
    EXPECT_EQ(noise.State().maxNoiseLevel, 51);

    // The next cycle stops at 51: two waves at most.
    waves.waves.clear();
    for (int i = 0; i < 5; ++i) noise.AddNoise(30);
    EXPECT_EQ(noise.State().noiseLevel, 51);
    EXPECT_EQ(waves.waves, (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(visit.LoggedContaining("The noise has cleared").empty());
}

TEST_F(RaidNoiseTest, AWaveWithNoFarSpawnPointUsesItsTurnAndBringsNoOne) {
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    game::PlayerMovementController* player = game::PlayerMovementController::Instance();
    ASSERT_NE(player, nullptr);
    // Every point within 7.5 of the player.
    for (const auto& point : noise.spawnPoints)
        if (platform::Transform* at = point.Get())
            at->SetPosition(player->GetTransform().Position() + platform::Vector3{7.5f, 0, 0});
    const std::size_t before = Hunters();
    noise.AddNoise(25);
    EXPECT_EQ(noise.State().activatedWaves, 1);
    EXPECT_EQ(waves.waves, std::vector<std::int32_t>{0});
    EXPECT_EQ(Hunters(), before);
}

TEST_F(RaidNoiseTest, TheBarGlidesInTwentyStepsShowsItsMarkerAndHidesASecondLater) {
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    game::NoiseBarView& bar = *noise.Bar();
    bar.slider.Get()->SetValue(0.2f);
    // Markers wake hidden; the slider's object too.
    EXPECT_FALSE(bar.slider.Get()->GetGameObject().ActiveSelf());
    noise.AddNoise(50);
    visit.Engine().StepFrames(1, 0.05f);
    EXPECT_TRUE(bar.slider.Get()->GetGameObject().ActiveSelf());
    EXPECT_LT(bar.slider.Get()->Value(), 0.5f);
    visit.Engine().StepFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(bar.slider.Get()->Value(), 0.5f);
    EXPECT_TRUE(bar.Markers()[0].Get()->GetGameObject().ActiveSelf());   // 20
    EXPECT_TRUE(bar.Markers()[1].Get()->GetGameObject().ActiveSelf());   // 50
    EXPECT_FALSE(bar.Markers()[2].Get()->GetGameObject().ActiveSelf());  // 80
    EXPECT_TRUE(bar.slider.Get()->GetGameObject().ActiveSelf());
    visit.Engine().StepFrames(12, 0.1f);
    EXPECT_FALSE(bar.slider.Get()->GetGameObject().ActiveSelf());
}

TEST_F(RaidNoiseTest, ARevisitThirtySecondsIntoAClearingResumesItWithNinetyLeft) {
    RaidersHouseVisit::Noise()->AddNoise(100);
    const game::NoiseState full = RaidersHouseVisit::Noise()->State();
    ASSERT_TRUE(visit.Revisit());
    // The player comes back 30 s after the bar was full: the clear time the
    // location keeps is 30 s nearer (the run's clock follows the machine's,
    // which a test cannot move on).
    game::NoiseState left = RaidersHouseVisit::Noise()->State();
    EXPECT_EQ(left.timeClearNoiseLevel, full.timeClearNoiseLevel);
    const auto setAt = game::NoiseController::Now();
    left.timeClearNoiseLevel = setAt + 90;
    RaidersHouseVisit::Noise()->RestoreState(left);
    ASSERT_TRUE(visit.Enter());
    ASSERT_TRUE(visit.Engine().RunUntil([] { return RaidersHouseVisit::Noise()->Started(); }, 30));
    const auto passed = static_cast<long long>(game::NoiseController::Now() - setAt);
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    EXPECT_EQ(noise.State().noiseLevel, full.noiseLevel);
    EXPECT_EQ(noise.State().maxNoiseLevel, 51);
    EXPECT_EQ(noise.State().activatedWaves, full.activatedWaves);
    EXPECT_TRUE(noise.IsClearing());
    // 90 s less the seconds the clock passed while the scene loaded: more than
    // one on a busy machine, and the clock, which runs on frame times between
    // its readings of the machine's, may also step back by a second or two.
    const auto resumed = visit.LoggedContaining("The noise clears in ");
    // The first revisit resumed with the whole two minutes, this one with what is left.
    ASSERT_EQ(resumed.size(), 2u);
    long long secondsLeft = -1;
    for (long long s = std::min(90 - passed, 90LL) - 2; s <= 92; ++s)
        if (resumed[1].find("in " + std::to_string(s) + " s") != std::string::npos) secondsLeft = s;
    ASSERT_GE(secondsLeft, 0) << resumed[1] << " after " << passed << " s";
    visit.Engine().StepFrames(static_cast<int>(2 * (secondsLeft - 2)), 0.5f);
    EXPECT_TRUE(noise.IsClearing());
    visit.Engine().StepFrames(6, 0.5f);
    EXPECT_FALSE(noise.IsClearing());
    EXPECT_EQ(noise.State().noiseLevel, 0);
}

TEST_F(RaidNoiseTest, AHunterIsSetOnThePlayerEveryFiveToFourteenSeconds) {
    game::NoiseController& noise = *RaidersHouseVisit::Noise();
    platform::Transform* root = game::GameManagerSceneController::FindTaggedTransform("Enemy");
    ASSERT_NE(root, nullptr);
    (void)noise;
    // The shipped raiders: one chases at once, the other within 14 s.
    std::size_t chasing = 0;
    visit.Engine().StepFrames(29, 0.5f);
    for (platform::GameObject* enemy : game::IRaidHunters::Provider()->MeleeEnemies(*root))
        chasing += game::IRaidHunters::Provider()->IsChasing(*enemy) ? 1 : 0;
    EXPECT_EQ(chasing, 2u);
}

// The wave sets the controller refuses, each logged with the asset and the id.
TEST(NoiseConfigTest, WaveSetsWithTooFewWavesOrUnorderedThresholdsAreRefused) {
    struct Case {
        std::vector<std::int32_t> thresholds;
        const char* problem;  // part of the text; empty for a usable set
    };
    const Case cases[] = {
        {{20, 50, 80}, ""},
        {{20}, "fewer than two"},
        {{}, "fewer than two"},
        {{20, 20, 80}, "not strictly ascending"},
        {{50, 20}, "not strictly ascending"},
    };
    for (const Case& c : cases) {
        game::WaveEntity set;
        for (const std::int32_t t : c.thresholds) set.NoiseWaves.push_back({t, {}});
        const std::string problem = set.Problem();
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(RaidNoiseTest, ARefusedWaveSetIsLoggedOnceAndMakesAddNoiseDoNothing) {
    struct Case {
        std::int32_t id;
        std::vector<std::int32_t> thresholds;
        const char* logged;
    };
    const Case cases[] = {
        {7, {20, 50}, "has no wave set 7"},
        {1, {40}, "fewer than two"},
        {1, {60, 30, 90}, "not strictly ascending"},
    };
    for (const Case& c : cases) {
        auto config = std::make_unique<game::NoiseConfig>();
        game::WaveEntity set;
        set.Id = 1;
        for (const std::int32_t t : c.thresholds) set.NoiseWaves.push_back({t, {{0, "WaveWalker"}}});
        config->data.WaveEntities.push_back(set);
        platform::GameObject& holder = platform::GameObject::Create("BadNoise");
        holder.SetActive(false);
        auto& noise = holder.AddComponent<game::NoiseController>();
        noise.waveSetId = c.id;
        noise.noiseConfig = platform::WeakRef<game::NoiseConfig>(config.get());
        const std::size_t before = visit.Logged(platform::LogLevel::Error).size();
        holder.SetActive(true);
        visit.Engine().StepFrames(2);
        const auto errors = visit.Logged(platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), before + 1) << c.logged;
        EXPECT_NE(errors.back().find(c.logged), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find(std::to_string(c.id)), std::string::npos) << errors.back();
        noise.AddNoise(70);
        EXPECT_EQ(noise.State().noiseLevel, 0);
        EXPECT_EQ(noise.State().activatedWaves, 0);
        platform::Destroy(holder);
        visit.Engine().StepFrames(1);
    }
}

// Seeded strikes, saves and revisits: each wave comes at most once a cycle
// (an add brings at most the next wave in line), the noise stays within 0
// and the cap, and a save right after a restore writes the text stored.
TEST_F(RaidNoiseTest, SeededStrikesSavesAndRevisitsKeepTheNoiseInBounds) {
    platform::Random::InitState(8717);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int strike = 0; strike < 8; ++strike) {
            ASSERT_NE(RaidersHouseVisit::Noise(), nullptr);
            game::NoiseController& noise = *RaidersHouseVisit::Noise();
            const std::int32_t next = noise.State().activatedWaves;
            const std::int32_t cap = noise.State().maxNoiseLevel;
            const std::int32_t level = noise.State().noiseLevel;
            waves.waves.clear();
            noise.AddNoise(platform::Random::Range(-10, 40));
            const game::NoiseState& state = noise.State();
            ASSERT_LE(waves.waves.size(), 1u);
            if (!waves.waves.empty()) {
                EXPECT_EQ(waves.waves[0], next);
            }
            EXPECT_GE(state.noiseLevel, 0);
            // An add stays within the cap; a level above it (the full bar
            // that lowered the cap) only stays as it was.
            EXPECT_TRUE(state.noiseLevel <= cap || state.noiseLevel == level) << state.noiseLevel;
            EXPECT_LE(state.noiseLevel, 100);
            EXPECT_LE(state.activatedWaves, 3);
            // The hunters go again at once, so that the player lives through the run.
            for (platform::GameObject* hunter : game::IRaidHunters::Provider()->MeleeEnemies(
                     *game::GameManagerSceneController::FindTaggedTransform("Enemy")))
                platform::Destroy(*hunter);
            visit.Engine().StepFrames(platform::Random::Range(1, 40), 0.5f);
        }
        const std::string left = platform::FindObjectOfType<game::SaverLoaderNoise>()->GetSaveData();
        ASSERT_TRUE(visit.Revisit());
        ASSERT_TRUE(visit.Engine().RunUntil([] { return RaidersHouseVisit::Noise()->Started(); }, 30));
        auto* restored = platform::FindObjectOfType<game::SaverLoaderNoise>();
        EXPECT_EQ(game::PrefsStore::GetString(restored->Key()), left);
        EXPECT_EQ(restored->GetSaveData(), left);
    }
}

// Passes every call to the shipped hunters and counts the chases set.
class CountingHunters final : public game::IRaidHunters {
public:
    explicit CountingHunters(game::IRaidHunters& real) : real_(real) {}
    std::vector<platform::GameObject*> MeleeEnemies(platform::Transform& root) override {
        return real_.MeleeEnemies(root);
    }
    bool IsChasing(platform::GameObject& enemy) override { return real_.IsChasing(enemy); }
    void StartChase(platform::GameObject& enemy) override {
        ++chases;
        real_.StartChase(enemy);
    }
    void PrepareHunter(platform::GameObject& enemy) override { real_.PrepareHunter(enemy); }
    int chases = 0;

private:
    game::IRaidHunters& real_;
};

// A player revived where they fell sets the calmed raiders hunting again;
// without the revival the noise leaves them be.
TEST_F(RaidNoiseTest, ARevivalInPlaceSetsTheCalmedHuntersOnThePlayerAgain) {
    game::IRaidHunters* shipped = game::IRaidHunters::Provider();
    ASSERT_NE(shipped, nullptr);
    CountingHunters counting(*shipped);
    game::IRaidHunters::Provider() = &counting;
    struct Restore {
        game::IRaidHunters* provider;
        ~Restore() { game::IRaidHunters::Provider() = provider; }
    } restore{shipped};

    platform::Transform* root = game::GameManagerSceneController::FindTaggedTransform("Enemy");
    ASSERT_NE(root, nullptr);
    visit.Engine().StepFrames(60, 0.5f);  // the start's hunt sets both raiders going and ends
    const auto calm = [&] {
        for (platform::GameObject* enemy : counting.MeleeEnemies(*root))
            if (auto* ai = enemy->GetComponent<game::MeleeEnemyAI>()) ai->IsAggressive = false;
    };
    calm();
    counting.chases = 0;
    visit.Engine().StepFrames(29, 0.5f);
    EXPECT_EQ(counting.chases, 0) << "nothing but a revival starts the hunt again";

    calm();
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    player->ReviveInPlace();
    visit.Engine().StepFrames(29, 0.5f);
    EXPECT_EQ(counting.chases, 2) << "one raider at once, the other within 14 s";
}

// A saved text restores each number it holds and keeps the others; a number
// that does not read is logged and left as it was.
struct NoiseTextCase {
    const char* text;
    game::NoiseState expected;  // from a controller at 40 of 100, clearing at 7, one wave out
    bool logged;
};

class NoiseSaverTexts : public ::testing::TestWithParam<NoiseTextCase> {};

TEST_P(NoiseSaverTexts, RestoreEachNumberThatIsThere) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* saver = platform::FindObjectOfType<game::SaverLoaderNoise>();
    ASSERT_NE(saver, nullptr);
    game::NoiseController* noise = RaidersHouseVisit::Noise();
    noise->RestoreState({100, 7, 40, 1});
    saver->LoadData(GetParam().text);
    const game::NoiseState& state = noise->State();
    EXPECT_EQ(state.maxNoiseLevel, GetParam().expected.maxNoiseLevel);
    EXPECT_EQ(state.timeClearNoiseLevel, GetParam().expected.timeClearNoiseLevel);
    EXPECT_EQ(state.noiseLevel, GetParam().expected.noiseLevel);
    EXPECT_EQ(state.activatedWaves, GetParam().expected.activatedWaves);
    EXPECT_EQ(!visit.Game().log.Errors().empty(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    SavedTexts, NoiseSaverTexts,
    ::testing::Values(NoiseTextCase{"{}", {100, 7, 40, 1}, false}, NoiseTextCase{"", {100, 7, 40, 1}, false},
                      NoiseTextCase{R"({"items":[]})", {100, 7, 40, 1}, false},
                      NoiseTextCase{R"({"items":[{"key":"noiseLevel","value":"130"}]})", {100, 7, 130, 1}, false},
                      NoiseTextCase{R"({"items":[{"key":"activatedWaves","value":"2"},)"
                                    R"({"key":"maxNoiseLevel","value":"many"}]})",
                                    {100, 7, 40, 2}, true}));

}  // namespace
