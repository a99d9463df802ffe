// Achievements over the game services: signed out every operation answers
// false at once with a warning and the descriptions are an empty list; signed
// in (through the game services' sign-in) the outcomes are logged and handed
// back, and the descriptions are logged at start.

#include <gtest/gtest.h>

#include "platform/device/ScriptedAchievementsClient.h"
#include "services/cloud/GameServicesAchievements.h"
#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {
namespace {

using platform::SignInStatus;

// Drives the achievements service through a scripted client, on top of the sign-in stack that the
// base fixture starts. SetUp installs the client process-wide, StartSignedIn starts the stack in
// the wanted sign-in state and injects its services manager, and after that a test can issue
// operations. An outcome runs from the client's script through the service to the completion
// callback, while the client's call list and the log show what happened on the way. Operations
// gives the tests one table of the callback operations, so signed-out and signed-in runs exercise
// the same calls.
class GameServicesAchievementsTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        client = std::make_shared<platform::ScriptedAchievementsClient>();
        client->descriptions = {{"first_night", "Live through a night", "You saw the dawn", 10},
                                {"hidden_cellar", "?", "You found the cellar", 5}};
        platform::AchievementsClients::Set(client);
    }
    void TearDown() override {
        // The client is registered process-wide, so it is taken out here to keep the next test
        // from inheriting it. The fixture's own shared pointer still holds the object.
        platform::AchievementsClients::Set(nullptr);
        CloudTest::TearDown();
    }
    // The sign-in stack, signed in or not, and the achievements service beside it.
    void StartSignedIn(bool signedIn) {
        // The script has to change before Start, because the automatic sign-in runs during it.
        // With the script left alone the sign-in succeeds, which the assertion below checks for
        // the signed-in case.
        if (!signedIn) {
            platform::GameServicesPlatform::Script().automaticSignIn = SignInStatus::Canceled;
            platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::Canceled;
        }
        ASSERT_TRUE(Start());
        ASSERT_EQ(SignIn().IsAuthenticated(), signedIn);
        achievements.Inject(*manager);
    }
    using Operation = std::function<void(GameServicesAchievements&, GameServicesAchievements::Completion)>;
    // The ids and the step of 5 are repeated in the expected log lines and client calls below,
    // such as "(+5)" and "Increment first_night 5", so they must change together.
    static std::vector<std::pair<const char*, Operation>> Operations() {
        return {
            {"unlock", [](auto& a, auto done) { a.Unlock("first_night", done); }},
            {"reveal", [](auto& a, auto done) { a.Reveal("hidden_cellar", done); }},
            {"increment", [](auto& a, auto done) { a.Increment("first_night", 5, done); }},
        };
    }

    std::shared_ptr<platform::ScriptedAchievementsClient> client;
    GameServicesAchievements achievements;
};

TEST_F(GameServicesAchievementsTest, SignedOutEveryOperationAnswersFalseAtOnce) {
    StartSignedIn(false);
    for (const auto& [name, operation] : Operations()) {
        SCOPED_TRACE(name);
        // Counted afresh in each round, since the earlier rounds have logged the same warning.
        const int warnings = CountLog("the game services are not signed in");
        std::optional<bool> outcome;
        // No frame runs between the call and the check, so a filled optional proves that the
        // callback ran inside the call.
        operation(achievements, [&](bool ok) { outcome = ok; });
        EXPECT_EQ(outcome, std::optional<bool>(false));
        EXPECT_EQ(CountLog("the game services are not signed in"), warnings + 1);
        operation(achievements, nullptr);  // no callback: nothing to call
    }
    achievements.ShowAchievements();
    // Covers the whole test so far: the operations with and without a callback and the request for
    // the screen all stopped before the client.
    EXPECT_TRUE(client->calls.empty());

    // No descriptions signed out: an empty list, logged as 0.
    auto init = achievements.Initialize();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    EXPECT_TRUE(log.Contains("Achievement descriptions: 0"));
}

TEST_F(GameServicesAchievementsTest, SignedInOutcomesAreLoggedAndHandedBack) {
    StartSignedIn(true);
    struct Case {
        const char* name;
        bool outcome;
        const char* logged;
        const char* call;
    };
    const Case cases[] = {
        {"unlock", true, "Achievement unlocked: first_night", "Unlock first_night"},
        {"unlock", false, "Failed to unlock achievement: first_night", "Unlock first_night"},
        {"reveal", true, "Achievement revealed: hidden_cellar", "Reveal hidden_cellar"},
        {"reveal", false, "Failed to reveal achievement: hidden_cellar", "Reveal hidden_cellar"},
        {"increment", true, "Achievement incremented: first_night (+5)", "Increment first_night 5"},
        {"increment", false, "Failed to increment achievement: first_night", "Increment first_night 5"},
    };
    const auto operations = Operations();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.outcome ? " succeeds" : " fails"));
        // Scripts the client's answer for this case.
        client->outcomes = {c.outcome};
        // Emptied per case so that the comparison with a one-entry list also shows that the
        // operation made a single client call.
        client->calls.clear();
        std::optional<bool> outcome;
        for (const auto& [name, operation] : operations)
            if (std::string(name) == c.name) operation(achievements, [&](bool ok) { outcome = ok; });
        EXPECT_EQ(outcome, std::optional<bool>(c.outcome));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(client->calls, std::vector<std::string>{c.call});
    }
    EXPECT_EQ(CountLog("the game services are not signed in"), 0);
    achievements.ShowAchievements();
    EXPECT_EQ(client->calls.back(), "ShowAchievementsScreen");
}

TEST_F(GameServicesAchievementsTest, TheDescriptionsAreLoggedAtStartAndALateAnswerReachesNoOne) {
    StartSignedIn(true);
    auto init = achievements.Initialize();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    for (const char* line : {"Achievement descriptions: 2", "id: first_night", "Description 1: Live through a night",
                             "Description 2: You saw the dawn", "points: 10", "id: hidden_cellar", "points: 5"})
        EXPECT_TRUE(log.Contains(line)) << line;

    // The service goes before the client answers: the answer is dropped.
    client->holdLoad = true;
    {
        // The inner scope destroys this second service while its load is still held, so the answer
        // below finds no service to report to.
        GameServicesAchievements gone;
        gone.Inject(*manager);
        auto pending = gone.Initialize();
        EXPECT_FALSE(pending.IsCompleted());
    }
    client->AnswerLoad();
    Frame();
    // The one logged line comes from the first Initialize; a late answer that was still handled
    // would make it two.
    EXPECT_EQ(CountLog("Achievement descriptions: 2"), 1);
}

}  // namespace
}  // namespace services::testing
