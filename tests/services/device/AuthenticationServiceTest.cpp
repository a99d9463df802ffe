// The sign-in service forwards to its behaviour; here one the test scripts.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// Checks what the sign-in service makes of its behaviour's answers: states, results and callbacks.
// The fixture gives the service a scripted behaviour, keeps a raw pointer to it and lets the
// manager build the service from a settings entry. Tests set the answers through that pointer,
// call the service, and read the result or the calls the behaviour recorded. The scripted tasks
// are complete when returned, so frames are stepped only for the start-up.
class ScriptedSignIn : public IAuthenticationBehaviour {
public:
    bool ready = true;
    // Read at the moment of the call, so a test sets it before calling Connect. The value inside
    // and the success of the call are separate: With(false) is a sign-in that ran but did not sign
    // in.
    ValueResult<bool> connectAnswer = Result::Success.With(true);
    int initializeCount = 0;
    std::vector<SignInInteractivity> connects;

    int State() const override { return 0; }
    bool IsAuthenticated() const override { return false; }
    platform::Event<const std::optional<Result>&>& OnStateChanged() override { return changed; }
    void Inject(ServicesManager&) override {}
    platform::Task<bool> Initialize() override {
        ++initializeCount;
        return platform::Task<bool>::FromResult(ready);
    }
    platform::Task<ValueResult<PlayerIdentity>> GetPlayer() override {
        return platform::Task<ValueResult<PlayerIdentity>>::FromResult(
            Result::Success.With(PlayerIdentity("7", "Ann")));
    }
    platform::Task<ValueResult<bool>> Connect(SignInInteractivity interactivity) override {
        connects.push_back(interactivity);
        return platform::Task<ValueResult<bool>>::FromResult(connectAnswer);
    }
    void Disconnect() override {}

    platform::Event<const std::optional<Result>&> changed;
};

class AuthenticationServiceTest : public ServicesTest {
protected:
    AuthenticationServiceTest() {
        auto owned = std::make_unique<ScriptedSignIn>();
        // Taken before the move below. Ownership then passes to the service and with it to the
        // entry, so this pointer must not be used once they are gone.
        behaviour = owned.get();
        auto service = std::make_unique<AuthenticationService>();
        service->SetBehaviour(std::move(owned));
        ServiceSettings entry;
        entry.SetReferenceService(std::move(service));
        collection.Add(std::move(entry));
        manager = std::make_unique<ServicesManager>(&collection, &frames);
        manager->BuildServices();
    }
    AuthenticationService& Service() { return *manager->Get<AuthenticationService>(); }

    ScriptedSignIn* behaviour;
    ServiceSettingsCollection collection;
    // Declared after the collection, so it is destroyed before the collection whose address it was
    // given.
    std::unique_ptr<ServicesManager> manager;
};

TEST_F(AuthenticationServiceTest, ABehaviourAnsweringFalseLeavesFailedWithoutRetry) {
    behaviour->ready = false;
    auto startup = manager->InitializeServices();
    // The start-up as a whole runs to its end even though this service fails.
    ASSERT_TRUE(FramesUntil([&] { return startup.IsCompleted(); }));
    // Five more frames leave room for a retry; an initializeCount of one shows that none came.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Service().State(), ServiceState::Failed);
    EXPECT_EQ(behaviour->initializeCount, 1);
    EXPECT_FALSE(Service().IsNecessary());
}

// The callback receives a plain Result, so a cancelled sign-in looks the same as a completed one:
// both report success. A caller who needs the difference has to read Data from the task that the
// other form returns.
TEST_F(AuthenticationServiceTest, TheCallbackFormReportsTheSignInWithoutItsValue) {
    struct Case {
        const char* name;
        ValueResult<bool> answer;
        bool success;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"signed in", Result::Success.With(true), true, ""},
        {"the player cancelled", Result::Success.With(false), true, ""},
        {"the sign-in failed", Result::Failed.With("[GameServicesAuthentication] Connect InternalError", false), false,
         "[GameServicesAuthentication] Connect InternalError"},
    };
    for (const auto& c : cases) {
        behaviour->connectAnswer = c.answer;
        // Empty until the callback runs, which tells a callback never called from one that
        // reported a failure.
        std::optional<Result> reported;
        Service().Connect(SignInInteractivity::CanPromptAlways, [&](const Result& r) { reported = r; });
        // No frame is stepped: with the behaviour's task already complete, the callback has to run
        // before Connect returns.
        ASSERT_TRUE(reported.has_value()) << c.name;
        EXPECT_EQ(reported->IsSuccess, c.success) << c.name;
        EXPECT_EQ(reported->Error, c.error) << c.name;
    }
    Service().Connect(SignInInteractivity::CanPromptOnce, nullptr);
    // Three rows and the call without a callback make 3 + 1 = 4.
    ASSERT_EQ(behaviour->connects.size(), 4u);  // the sign-in ran, with nothing to call
    EXPECT_EQ(behaviour->connects.back(), SignInInteractivity::CanPromptOnce);
}

TEST_F(AuthenticationServiceTest, ListenersAreAddedAndRemovedOnTheBehaviour) {
    std::vector<bool> heard;
    // An empty result is noted as false, just like a failed one, so the first two events give true
    // and false.
    auto connection = Service().AddOnStateChanged(
        [&](const std::optional<Result>& result) { heard.push_back(result && result->IsSuccess); });
    behaviour->changed.Invoke(Result(Result::Success));
    behaviour->changed.Invoke(std::nullopt);
    Service().RemoveOnStateChanged(connection);
    // Sent after the removal, so the list must stay at two entries.
    behaviour->changed.Invoke(Result(Result::Success));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The listener sat on the behaviour's own event, and the removal has to reach it there.
    EXPECT_EQ(behaviour->changed.Count(), 0u);
}

TEST_F(AuthenticationServiceTest, PlayerAndSignInAreTheBehavioursOwn) {
    EXPECT_EQ(Service().GetPlayer().Result().Data, PlayerIdentity("7", "Ann"));
    // The call succeeds and only its value is false, so the check below sees whether the service
    // passes on that value.
    behaviour->connectAnswer = Result::Success.With(false);
    EXPECT_FALSE(Service().Connect(SignInInteractivity::NoPrompt).Result().Data);
}

} // namespace
} // namespace services::testing
