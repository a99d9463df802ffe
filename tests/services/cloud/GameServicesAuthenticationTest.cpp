// Sign-in over the game services' stand-in: the automatic sign-in at start,
// and what each interactivity may show afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {
namespace {

using platform::SignInStatus;

// Exercises sign-in at two levels: through the authentication service on the full stack, and in
// one test through the runtime alone, to watch two requests overlap. A test scripts the outcomes
// of the automatic and the interactive sign-in, starts the stack, and then reads results together
// with the recorded platform calls. The automatic outcome must be scripted before Start, which
// consumes it, while the interactive one may change between requests. A "ManuallyAuthenticate"
// call stands for a sign-in screen, and Prompts extracts those calls so that tests can count
// screens.
class GameServicesAuthenticationTest : public CloudTest {
protected:
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& call : platform::GameServicesPlatform::Calls())
            if (call == "ManuallyAuthenticate") prompts.push_back(call);
        return prompts;
    }
};

TEST_F(GameServicesAuthenticationTest, TheLocalPlayerIsSignedInAutomaticallyAtStart) {
    ASSERT_TRUE(Start());
    // The exact list shows the order, activation before sign-in, and that the start did not fall
    // back to a manual sign-in.
    EXPECT_EQ(platform::GameServicesPlatform::Calls(), (std::vector<std::string>{"Activate", "Authenticate"}));
    EXPECT_TRUE(SignIn().IsAuthenticated());
    EXPECT_EQ(SignIn().State(), ServiceState::Success);
    auto player = Await(SignIn().GetPlayer());
    EXPECT_EQ(player.Data, PlayerIdentity("local-player", "Local Player"));
    // Signed in, no interactivity prompts.
    EXPECT_TRUE(Await(SignIn().Connect(SignInInteractivity::CanPromptAlways)).Data);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(GameServicesAuthenticationTest, WhileSignedOutEachInteractivityPromptsAsAllowed) {
    platform::GameServicesPlatform::Script().automaticSignIn = SignInStatus::Canceled;
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::Canceled;
    ASSERT_TRUE(Start());
    ASSERT_FALSE(SignIn().IsAuthenticated());
    EXPECT_EQ(Await(SignIn().GetPlayer()).Error, "No authenticated account");

    auto quiet = Await(SignIn().Connect(SignInInteractivity::NoPrompt));
    // Staying signed out is not an error: the request succeeds and its Data is false. A failed
    // result is kept for cases such as the internal error tested below.
    EXPECT_TRUE(quiet.IsSuccess);
    EXPECT_FALSE(quiet.Data);
    EXPECT_TRUE(Prompts().empty());

    // Two prompt-once requests show one screen; the second gets the stored outcome.
    EXPECT_FALSE(Await(SignIn().Connect(SignInInteractivity::CanPromptOnce)).Data);
    EXPECT_FALSE(Await(SignIn().Connect(SignInInteractivity::CanPromptOnce)).Data);
    EXPECT_EQ(Prompts().size(), 1u);

    // A cancelled prompt does not stop a later one that may always prompt.
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::Success;
    auto always = Await(SignIn().Connect(SignInInteractivity::CanPromptAlways));
    EXPECT_TRUE(always.Data);
    // One screen from the two prompt-once requests and one from this request.
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(SignIn().IsAuthenticated());
}

TEST_F(GameServicesAuthenticationTest, AnInternalErrorIsAFailedSignIn) {
    platform::GameServicesPlatform::Script().automaticSignIn = SignInStatus::InternalError;
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::InternalError;
    ASSERT_TRUE(Start());
    std::optional<Result> reported;
    // The callback form is used here, so the test waits for the callback itself instead of a task.
    SignIn().Connect(SignInInteractivity::CanPromptAlways, [&](const Result& r) { reported = r; });
    ASSERT_TRUE(FramesUntil([&] { return reported.has_value(); }));
    EXPECT_FALSE(reported->IsSuccess);
    EXPECT_EQ(reported->Error, "[GameServicesAuthentication] Connect InternalError");
}

TEST_F(GameServicesAuthenticationTest, ConcurrentSignInsQueueAndTheLaterOneIsInteractive) {
    // This test does not call Start, so it activates the platform itself before using the runtime
    // directly.
    platform::GameServicesPlatform::Activate();
    auto runtime = std::make_shared<GameServicesAuthenticationRuntime>();
    double now = 0;
    platform::StandInClock::Set([&now] { return now; });
    platform::GameServicesPlatform::Script().automaticSignIn = SignInStatus::Canceled;
    platform::GameServicesPlatform::Script().signInLatencyMs = 500;

    auto first = runtime->Authenticate();
    auto second = runtime->Authenticate();
    for (int i = 0; i < 3; ++i) Frame();
    // The second waits on the lock: only the first has reached the game services.
    EXPECT_EQ(platform::GameServicesPlatform::Calls(), (std::vector<std::string>{"Activate", "Authenticate"}));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());

    // The first sign-in began at 0 and is due at 0.5, so 0.6 ends it. The second can begin only
    // then and is due about 1.1, so it is still open at 0.6 and ends at 1.2.
    now = 0.6;
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted(); }));
    EXPECT_EQ(first.Result(), SignInStatus::Canceled);
    // The recorded failure of the first attempt is there before the second one ends; the second
    // then goes through the manual call and takes the interactive outcome, which this test leaves
    // at its default of success.
    EXPECT_EQ(runtime->FirstAttemptSucceeded(), std::optional<bool>(false));
    EXPECT_FALSE(second.IsCompleted());
    now = 1.2;
    ASSERT_TRUE(FramesUntil([&] { return second.IsCompleted(); }));
    EXPECT_EQ(second.Result(), SignInStatus::Success);
    EXPECT_EQ(platform::GameServicesPlatform::Calls(),
              (std::vector<std::string>{"Activate", "Authenticate", "ManuallyAuthenticate"}));
}

TEST_F(GameServicesAuthenticationTest, DisconnectSignsOutWithoutAScreenAndTellsTheListeners) {
    struct Case {
        const char* name;
        SignInStatus automaticSignIn;
        bool signedOutEvent;
    };
    const Case cases[] = {
        {"signed in", SignInStatus::Success, true},
        {"signed out", SignInStatus::Canceled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager.reset();
        collection.reset();
        CloudTest::SetUp();
        platform::GameServicesPlatform::Script().automaticSignIn = c.automaticSignIn;
        ASSERT_TRUE(Start());
        std::vector<std::optional<Result>> heard;
        // Added after the start, so the automatic sign-in is not among the changes heard.
        auto connection = SignIn().AddOnStateChanged([&](const std::optional<Result>& r) { heard.push_back(r); });
        const auto callsBefore = platform::GameServicesPlatform::Calls();

        SignIn().Disconnect();
        Frame();
        EXPECT_FALSE(SignIn().IsAuthenticated());
        EXPECT_TRUE(Prompts().empty());  // no sign-in screen
        auto calls = platform::GameServicesPlatform::Calls();
        if (c.signedOutEvent) {
            ASSERT_EQ(heard.size(), 1u);
            ASSERT_TRUE(heard[0].has_value());
            EXPECT_FALSE(heard[0]->IsSuccess);
            ASSERT_EQ(calls.size(), callsBefore.size() + 1);
            EXPECT_EQ(calls.back(), "SignOut");
            EXPECT_EQ(Await(SignIn().GetPlayer()).Error, "No authenticated account");
        } else {
            EXPECT_TRUE(heard.empty());
            // Disconnecting while already signed out changes nothing, so it neither calls the
            // platform nor tells the listener.
            EXPECT_EQ(calls, callsBefore);
        }
        // The listener writes to a vector local to this round, while the service lives on until
        // the next round or TearDown, so it must be removed here.
        SignIn().RemoveOnStateChanged(connection);
    }
}

TEST_F(GameServicesAuthenticationTest, APromptOnceAfterSigningOutAsksAgain) {
    ASSERT_TRUE(Start());
    // A first prompt-once outcome of the run, while signed out.
    SignIn().Disconnect();
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::Canceled;
    EXPECT_FALSE(Await(SignIn().Connect(SignInInteractivity::CanPromptOnce)).Data);
    ASSERT_EQ(Prompts().size(), 1u);

    // Signed in elsewhere, then out again: the stored outcome went with the session.
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::Success;
    ASSERT_TRUE(Await(SignIn().Connect(SignInInteractivity::CanPromptAlways)).Data);
    SignIn().Disconnect();
    // A kept outcome from the first prompt-once request would answer false without a screen.
    // Instead the third screen appears and takes the success scripted above: one decline, one
    // sign-in and this one make three.
    auto again = Await(SignIn().Connect(SignInInteractivity::CanPromptOnce));
    EXPECT_TRUE(again.IsSuccess);
    EXPECT_TRUE(again.Data);
    EXPECT_EQ(Prompts().size(), 3u);
    EXPECT_TRUE(SignIn().IsAuthenticated());
}

} // namespace
} // namespace services::testing
