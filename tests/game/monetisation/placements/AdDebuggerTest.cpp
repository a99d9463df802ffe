// The game's ad controller in runs of the shipped game: the two events and the
// callback of every kind of show, shows whose request throws, one controller
// per process, the interstitial after map entries, and answers that arrive
// after the controller is gone.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/map/travel/TravelEvents.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::AdDebugger;
using services::AdsResult;

// Drives the ad controller of a started game and compares, as lists of strings, what each show
// sends out. The recorder subscribes to the bus and also hands out the result callback, so events
// and callback land in one list and their order is checked too. A test swaps in its own requester
// to choose the answer, or leaves the game's own service in place and steps the engine until the
// answer comes. The bus is reached through the game core, so the game must be started before a
// recorder is made.
framework::EventManager& Bus() { return *game::GameCore::Instance()->Bus(); }

// What a show tells the bus and the caller, in order.
class ShowRecorder : public platform::Object {
public:
    ShowRecorder() {
        Bus().Subscribe<game::AdsWatch>(this, &ShowRecorder::OnWatch);
        Bus().Subscribe<game::AdsCallback>(this, &ShowRecorder::OnResult);
    }
    // The bus belongs to the game core, and Bus() dereferences that instance, so a recorder that
    // outlives the core must skip the unsubscribing.
    ~ShowRecorder() override {
        if (game::GameCore::Instance()) {
            Bus().Unsubscribe<game::AdsWatch>(this, &ShowRecorder::OnWatch);
            Bus().Unsubscribe<game::AdsCallback>(this, &ShowRecorder::OnResult);
        }
    }
    void OnWatch(const game::AdsWatch& e) {
        seen.push_back("start " + e.Placement + (e.Watched ? " watched" : "") + (e.IsAdDisabled ? " disabled" : ""));
    }
    // The capitalised word is the event's Result text and the lower-case "finished" its separate
    // flag, so an expected "Finished finished" checks both.
    void OnResult(const game::AdsCallback& e) {
        seen.push_back("result " + e.PlacementId + " " + e.Result + (e.Finished ? " finished" : "") +
                       (e.IsAdDisabled ? " disabled" : "") + " source '" + e.Source + "'");
    }
    // The callback holds this recorder by pointer, so the recorder must live until the show has
    // answered.
    AdDebugger::ResultCallback Callback() {
        return [this](AdsResult result) { seen.push_back("callback " + std::string(AdDebugger::ResultName(result))); };
    }
    std::vector<std::string> seen;
};

struct AdShows : ::testing::Test {
    void SetUp() override {
        game = std::make_unique<BootedGame>(data.Path());
        ASSERT_TRUE(game->StartUp());
        ads = AdDebugger::Instance();
        ASSERT_NE(ads, nullptr) << "the boot scene places it";
        recorder = std::make_unique<ShowRecorder>();
    }
    // The recorder goes first, while the bus it unsubscribes from still exists.
    void TearDown() override { recorder.reset(); }
    // Requests answer with `answer`; each placement asked is noted.
    void Answer(AdsResult answer) {
        // The answer is given inside the request itself, so a show is over, with its events and
        // callback recorded, by the time ShowPlacementAd returns.
        ads->SetRequester([this, answer](const std::string& id, AdDebugger::ResultCallback done) {
            requests.push_back(id);
            done(answer);
        });
    }

    // Members are destroyed in reverse order, so the folder outlives the game that was started on
    // it.
    platform::testing::TemporaryFolder data;
    std::unique_ptr<BootedGame> game;
    AdDebugger* ads = nullptr;
    std::unique_ptr<ShowRecorder> recorder;
    std::vector<std::string> requests;
};

TEST_F(AdShows, EveryShowReportsItsResultThenCallsBack) {
    struct Case {
        const char* name;
        bool disabled;
        AdsResult answer;
        const char* source;
        std::vector<std::string> seen;
        std::size_t requests;
    };
    // In the last row the requester would answer Failed, yet Finished is expected with 0 requests:
    // the result of a disabled show cannot have come from the requester.
    const std::vector<Case> cases = {
        {"Finished", false, AdsResult::Finished, "shop",
         {"start Lot", "result Lot Finished finished source 'shop'", "callback Finished"}, 1},
        {"Skipped", false, AdsResult::Skipped, "shop",
         {"start Lot", "result Lot Skipped source 'shop'", "callback Skipped"}, 1},
        {"Failed", false, AdsResult::Failed, "shop", {"start Lot", "result Lot Failed source 'shop'", "callback Failed"}, 1},
        {"BlankSourceIsEmpty", false, AdsResult::Finished, "  \t",
         {"start Lot", "result Lot Finished finished source ''", "callback Finished"}, 1},
        {"DisabledFinishesWithoutARequest", true, AdsResult::Failed, "",
         {"start Lot disabled", "result Lot Finished finished disabled source ''", "callback Finished"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->seen.clear();
        requests.clear();
        ads->IsDisabled = c.disabled;
        Answer(c.answer);
        ads->ShowPlacementAd("Lot", recorder->Callback(), c.source);
        EXPECT_EQ(recorder->seen, c.seen);
        EXPECT_EQ(requests.size(), c.requests);
    }
    ads->IsDisabled = false;
    // No callback: the events alone.
    recorder->seen.clear();
    // The requester of the last row is still set and answers Failed. With ads enabled again it is
    // asked this time, hence a Failed result here.
    ads->ShowPlacementAd("Lot", nullptr, "");
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"start Lot", "result Lot Failed source ''"}));
    ExpectNoErrors(game->log);
}

TEST_F(AdShows, ARequestThatThrowsIsReportedFailed) {
    ads->SetRequester([](const std::string&, AdDebugger::ResultCallback) { throw std::runtime_error("no network"); });
    ads->ShowPlacementAd("Lot", recorder->Callback(), "shop");
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"start Lot", "result Lot Failed source 'shop'", "callback Failed"}));
    EXPECT_TRUE(game->log.Contains("[AdDebugger] The ad request of 'Lot' failed: no network", platform::LogLevel::Error));

    // One that answers and then throws reports once.
    recorder->seen.clear();
    game->log.Clear();
    // The answer is delivered before the throw, so turning the exception into a Failed result as
    // well would add a second result and callback to the three entries expected.
    ads->SetRequester([](const std::string&, AdDebugger::ResultCallback done) {
        done(AdsResult::Finished);
        throw std::runtime_error("late");
    });
    ads->ShowPlacementAd("Lot", recorder->Callback(), "");
    EXPECT_EQ(recorder->seen,
              (std::vector<std::string>{"start Lot", "result Lot Finished finished source ''", "callback Finished"}));
}

TEST_F(AdShows, TheShippedAdsServiceAnswersTheInterstitialAndEachShowIsLogged) {
    // A draw above the chance: the next entry into a location shows the interstitial.
    class HighDraws : public platform::RandomSource {
    public:
        std::uint32_t NextUInt32() override { return 0xFFFFFFFFu; }
    } high;
    platform::ScopedRandomSource scoped(high);
    Bus().Publish(game::PlayerEnterLocationEvent(game::Difficulty::None, game::LocationsId("Forest")));
    // Unlike the requester set by Answer, the game's own service has not replied when Publish
    // returns; the result needs the engine to run.
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"start interstitial"}));
    ASSERT_TRUE(game->Engine().RunUntil([&] { return recorder->seen.size() == 2; }, 150));
    EXPECT_EQ(recorder->seen.back(), "result interstitial Finished finished source ''");
    EXPECT_TRUE(game->log.Contains("[AdDebugger] Ad 'interstitial' (source ''): Finished"));
    ExpectNoErrors(game->log);

    // A placement the service does not know fails through the same path.
    recorder->seen.clear();
    ads->ShowPlacementAd("NoSuchPlacement", recorder->Callback(), "");
    // Three entries are the start, the result and the callback; the interstitial above stops at
    // two because no callback is recorded for it.
    ASSERT_TRUE(game->Engine().RunUntil([&] { return recorder->seen.size() == 3; }, 30));
    EXPECT_EQ(recorder->seen.back(), "callback Failed");
}

TEST_F(AdShows, AboutOneMapEntryInFiveStartsAnInterstitial) {
    Answer(AdsResult::Finished);
    platform::Random::InitState(20260501);
    for (int i = 0; i < 10'000; ++i)
        Bus().Publish(game::PlayerEnterLocationEvent(game::Difficulty::None, game::LocationsId("Forest")));
    // One in five of 10,000 entries is 2000, with a standard deviation of about 40, so 100 either
    // way is a fair margin. The fixed seed makes the count repeatable. A show needs a draw above
    // the chance, so the constant lies near 0.8, not 0.2.
    EXPECT_NEAR(static_cast<double>(requests.size()), 2000.0, 100.0);
    for (const std::string& id : requests) ASSERT_EQ(id, AdDebugger::kInterstitialPlacement);
}

TEST_F(AdShows, OneControllerPerProcessThatOutlivesSceneLoads) {
    platform::GameObject& copy = platform::GameObject::Create("SecondAds");
    copy.AddComponent<AdDebugger>();
    game->Engine().Step();
    EXPECT_EQ(AdDebugger::Instance(), ads);
    EXPECT_EQ(platform::GameObject::Find("SecondAds"), nullptr) << "a later copy destroys its object";
    EXPECT_EQ(ads->GetGameObject().GetScene().name, "DontDestroyOnLoad");

    // Only the one controller listens: one draw per entry.
    platform::Random::InitState(1);
    // Predicts the shows by making the 50 draws here first. Seeding with 1 again below replays the
    // same draws for the entries, so a second listener or an extra draw per entry would shift the
    // sequence or add requests.
    std::size_t expected = 0;
    for (int i = 0; i < 50; ++i)
        if (platform::Random::Value() > AdDebugger::kInterstitialChance) ++expected;
    Answer(AdsResult::Finished);
    platform::Random::InitState(1);
    for (int i = 0; i < 50; ++i)
        Bus().Publish(game::PlayerEnterLocationEvent(game::Difficulty::None, game::LocationsId("Forest")));
    // Guards against a seed that yields no show, where the comparisons below would pass as 0
    // equals 0.
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(requests.size(), expected);
    // Each interstitial records a start and a result.
    EXPECT_EQ(recorder->seen.size(), 2 * expected);
}

TEST_F(AdShows, AnAnswerAfterTheControllerIsGoneReachesNoOne) {
    AdDebugger::ResultCallback pending;
    // Stores the answer function instead of calling it, which leaves the show open after
    // ShowPlacementAd returns.
    ads->SetRequester([&](const std::string&, AdDebugger::ResultCallback done) { pending = std::move(done); });
    bool called = false;
    ads->ShowPlacementAd("Lot", [&](AdsResult) { called = true; }, "");
    ASSERT_TRUE(pending);
    // Destroys the controller at once, so it is already gone when the answer is given below; from
    // here the fixture's ads pointer must not be used.
    platform::DestroyImmediate(ads->GetGameObject());
    EXPECT_EQ(AdDebugger::Instance(), nullptr);
    // Drops the start entry of the show, so anything in the list afterwards comes from the late
    // answer. The bus and the recorder are still alive and would catch it.
    recorder->seen.clear();
    pending(AdsResult::Finished);
    EXPECT_FALSE(called);
    EXPECT_TRUE(recorder->seen.empty());
}

} // namespace
} // namespace gametest
