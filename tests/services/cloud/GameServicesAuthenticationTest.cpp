// Sign-in over the game services' stand-in: the automatic sign-in at start,
// and what each interactivity may show afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {
namespace {

using platform::SignInStatus;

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
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_TRUE(SignIn().IsAuthenticated());
}

TEST_F(GameServicesAuthenticationTest, AnInternalErrorIsAFailedSignIn) {
    platform::GameServicesPlatform::Script().automaticSignIn = SignInStatus::InternalError;
    platform::GameServicesPlatform::Script().interactiveSignIn = SignInStatus::InternalError;
    ASSERT_TRUE(Start());
    std::optional<Result> reported;
    SignIn().Connect(SignInInteractivity::CanPromptAlways, [&](const Result& r) { reported = r; });
    ASSERT_TRUE(FramesUntil([&] { return reported.has_value(); }));
    EXPECT_FALSE(reported->IsSuccess);
    EXPECT_EQ(reported->Error, "[GameServicesAuthentication] Connect InternalError");
}

} // namespace
} // namespace services::testing
