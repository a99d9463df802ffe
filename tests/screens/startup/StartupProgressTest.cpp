// The start-up's progress: the loading stages of the five gate services (one
// per change into Success; sign-in only when signed in), the status line's
// text per service, the bar's fill, and the stages of the shipped start. Also
// the hunger and water starvation reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/analytics/StatAnalyticsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/startup/ServiceStatusViews.h"
#include "screens/startup/StartupStageControllers.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ShippedHome.h"

namespace startupprogresstest {
namespace {

using game::LoadingStage;
using services::ServiceState;

// Keeps what the bus delivers, in order of arrival, so that a test can compare whole sequences: a
// missing, doubled or swapped event shows up alike.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<int> stages;
    std::vector<std::string> starved;
    void OnStage(const game::LoadingStageStartedEvent& e) { stages.push_back(static_cast<int>(e.stage)); }
    // Joins the stat and the duration into one string, such as "Food 0:01:30.5".
    void OnStarved(const game::PlayerStarvationEvent& e) { starved.push_back(e.StatName + " " + e.Duration); }
};
HF_TYPE(Heard, "Tests.Screens.Startup.Heard", HF_BASES(platform::Object))

TEST(StageGateTest, OneStagePerChangeIntoSuccess) {
    // `allowed` is passed with every state of the case; `stages` is how many times the gate must
    // answer with its stage.
    struct Case {
        std::vector<ServiceState> states;
        bool allowed;
        int stages;
    };
    // A repeated Success adds nothing, but leaving Success and coming back counts again. In the
    // fifth case the very first state is already a Success and counts as a change, which makes
    // two. The last case makes the same change as the second and gets 0 because it is not allowed.
    const std::vector<Case> cases{
        {{ServiceState::Initialization, ServiceState::Failed}, true, 0},
        {{ServiceState::Initialization, ServiceState::Success}, true, 1},
        {{ServiceState::Initialization, ServiceState::Success, ServiceState::Success}, true, 1},
        {{ServiceState::Initialization, ServiceState::Failed, ServiceState::Initialization, ServiceState::Success},
         true, 1},
        {{ServiceState::Success, ServiceState::Initialization, ServiceState::Success}, true, 2},
        {{ServiceState::Initialization, ServiceState::Success}, false, 0}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The gate remembers the state it saw last, so each case needs a new one.
        ui::StageGate gate(LoadingStage::CDN_Loading);
        int stages = 0;
        for (ServiceState state : cases[i].states)
            if (const auto stage = gate.OnState(state, cases[i].allowed)) {
                EXPECT_EQ(*stage, LoadingStage::CDN_Loading);
                ++stages;
            }
        EXPECT_EQ(stages, cases[i].stages) << "case " << i;
    }
}

class StartupProgressTest : public gametest::CoreWorld {
protected:
    void SetUp() override {
        Bus().Subscribe<game::LoadingStageStartedEvent>(&heard, &Heard::OnStage);
        Bus().Subscribe<game::PlayerStarvationEvent>(&heard, &Heard::OnStarved);
    }
    // The bus is given this member's address, so it has to stay in place for as long as events are
    // published.
    Heard heard;
};

TEST_F(StartupProgressTest, ControllersPublishTheirStagesAndSignInNeedsThePlayerSignedIn) {
    ui::InternetEventController internet;
    ui::AuthenticationEventController auth;
    internet.SetEventManager(&Bus());
    auth.SetEventManager(&Bus());
    bool signedIn = false;
    // Captures the flag by reference: setting it below changes the answer at the next check
    // without a new callback.
    auth.SetConnectedCheck([&] { return signedIn; });
    internet.OnServiceState(ServiceState::Initialization);
    internet.OnServiceState(ServiceState::Success);
    internet.OnServiceState(ServiceState::Success);
    auth.OnServiceState(ServiceState::Success);
    // Going back to Initialization makes the Success that follows a new change, since a repeated
    // Success would give no stage.
    auth.OnServiceState(ServiceState::Initialization);
    signedIn = true;
    auth.OnServiceState(ServiceState::Success);
    // 5 is the internet stage, told once although Success came twice; 9 is the sign-in stage, told
    // only for the Success after signedIn was set.
    EXPECT_EQ(heard.stages, (std::vector<int>{5, 9}));
}

TEST(ServiceStateViewTest, FillsWithTheServiceBeingStartedOutOfAll) {
    // The first number divides the third: 3 / 12 = 0.25 and 4 / 4 = 1. A first number of 0 gives
    // an empty bar instead of a division by zero, even with 3 as the third.
    const std::vector<std::pair<services::ServiceInitializationData, float>> cases{
        {{12, 0, 3}, 0.25f}, {{0, 0, 0}, 0.0f}, {{0, 0, 3}, 0.0f}, {{4, 4, 4}, 1.0f}};
    for (const auto& [data, fill] : cases) EXPECT_FLOAT_EQ(ui::ServiceStateView::Fill(data), fill) << data.Total;
}

TEST_F(StartupProgressTest, StatusLineShowsTheListedServicesTextAndClearsForOthers) {
    auto& go = platform::GameObject::Create("Status");
    auto& text = go.AddComponent<platform::Text>();
    auto& localize = go.AddComponent<platform::Localize>();
    auto& line = go.AddComponent<ui::ServiceInitializationUIController>();
    line.messages = {{"TimeService", "Startup/Status_Time"}, {"InternetService", "Startup/Status_Internet"}};
    line.label = &localize;
    line.OnStatus({"InternetService", ServiceState::Initialization, true});
    EXPECT_EQ(localize.GetTerm(), "Startup/Status_Internet");
    // A service without an entry empties both the term and the visible text, so the line of the
    // service before it does not linger.
    line.OnStatus({"ReviewService", ServiceState::Initialization, false});
    EXPECT_EQ(localize.GetTerm(), "");
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(line.TermFor("timeservice"), "") << "names match exactly";
}

// 5, 0, 0, 7: the first value only records; then into zero and out of it.
TEST_F(StartupProgressTest, StarvationReportsFollowMovesIntoAndOutOfZero) {
    auto& go = platform::GameObject::Create("Analytics");
    // Kept inactive while it is put together, so the component does not wake before it has the
    // test's clock.
    go.SetActive(false);
    go.AddComponent<game::GameControllersHost>();
    auto& stats = go.AddComponent<game::StatAnalyticsController>();
    std::int64_t now = 1'700'000'000'000;
    stats.SetClock([&] { return now; });
    go.SetActive(true);
    Step();
    // The clock moves 90.5 s after each value. Food reaches zero 90.5 s after the first value,
    // reported as 0:01:30.5. The second zero neither reports nor restarts the count, so the 7
    // comes 2 x 90.5 = 181 s after the move into zero, reported as 0:03:01.
    for (const float value : {5.0f, 0.0f, 0.0f, 7.0f}) {
        Bus().Publish(game::FoodCondition(value));
        now += 90'500;
    }
    // This is the first water value, so it is only recorded and adds no report, although it is
    // zero.
    Bus().Publish(game::WaterCondition(0.0f));
    EXPECT_EQ(heard.starved, (std::vector<std::string>{"Food 0:01:30.5", "Food 0:03:01"}));
    // 90,061,001 ms is 1 day, 1 hour, 1 minute, 1 second and 1 ms. Minutes and seconds take two
    // digits, hours do not; the shorter texts above show that zero days are left out and a
    // fraction loses its trailing zeros.
    EXPECT_EQ(game::StatAnalyticsController::FormatDuration(90'061'001), "1:1:01:01.001");
}

// Adds nothing to the fixture but a suite name; the start has already run when the test body reads
// the log.
class ShippedStartupTest : public gametest::ShippedHome {};

// Agreement, version and free space (the test machine's run has no internet check).
TEST_F(ShippedStartupTest, FreshStartNamesItsStages) {
    for (const char* stage : {"[Startup] stage 4", "[Startup] stage 6", "[Startup] stage 7"})
        EXPECT_TRUE(game_->log.Contains(stage)) << stage;
}

} // namespace
} // namespace startupprogresstest
