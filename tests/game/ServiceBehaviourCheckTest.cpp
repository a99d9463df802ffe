// The root's start-up check of the cloud-save and sign-in behaviours: silent
// when both run over the game services, and otherwise one error per problem,
// with a registry report when a behaviour is missing.

#include <gtest/gtest.h>

#include <memory>

#include "game/ServiceBehaviourCheck.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ServicesTypes.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/core/ServiceSettingsCollection.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"

namespace gametest {
namespace {

// A sign-in of some other kind.
class OtherSignIn : public services::IAuthenticationBehaviour {
public:
    int State() const override { return 0; }
    bool IsAuthenticated() const override { return false; }
    platform::Event<const std::optional<services::Result>&>& OnStateChanged() override { return changed; }
    void Inject(services::ServicesManager&) override {}
    // The tasks here are finished when handed out, so building the services over this behaviour
    // never has to wait for a sign-in.
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    platform::Task<services::ValueResult<services::PlayerIdentity>> GetPlayer() override {
        return platform::Task<services::ValueResult<services::PlayerIdentity>>::FromResult(
            services::ValueResult<services::PlayerIdentity>::Fail(""));
    }
    // Succeeds with false: the call itself went through, but nobody is signed in, which agrees
    // with IsAuthenticated above.
    platform::Task<services::ValueResult<bool>> Connect(services::SignInInteractivity) override {
        return platform::Task<services::ValueResult<bool>>::FromResult(services::ValueResult<bool>::Succeed(false));
    }
    void Disconnect() override {}
    platform::Event<const std::optional<services::Result>&> changed;
};

// None leaves the service out of the collection, Empty adds it with no behaviour set, and Expected
// gives it the behaviour the game asks for.
enum class Cloud { None, Empty, Expected };
// Other puts OtherSignIn in the slot, so a behaviour is present but of the wrong type.
enum class SignIn { None, Empty, Expected, Other };

// Builds a service set from the two choices, runs the check over it and returns just the check's
// own error messages, in the order they were logged.
std::vector<std::string> ErrorsOf(Cloud cloud, SignIn signIn, bool withLook = true) {
    platform::MemoryLogSink log;
    // Declared after the sink it writes to, so it is destroyed first and the log is never captured
    // into a sink that is gone.
    platform::ScopedLogSink capture(log, true);
    platform::TypeRegistry types;
    // The report on a missing behaviour looks up names and implementers in this registry; without
    // the registration it would have nothing to list.
    services::RegisterServicesTypes(types);
    services::ServiceSettingsCollection collection;
    auto add = [&](std::unique_ptr<services::Service> service) {
        services::ServiceSettings entry;
        entry.SetReferenceService(std::move(service));
        collection.Add(std::move(entry));
    };
    if (cloud != Cloud::None) {
        auto service = std::make_unique<services::CloudService>();
        if (cloud == Cloud::Expected) service->SetBehaviour(std::make_unique<services::GameServicesCloud>());
        add(std::move(service));
    }
    if (signIn != SignIn::None) {
        auto service = std::make_unique<services::AuthenticationService>();
        if (signIn == SignIn::Expected) service->SetBehaviour(std::make_unique<services::GameServicesAuthentication>());
        if (signIn == SignIn::Other) service->SetBehaviour(std::make_unique<OtherSignIn>());
        add(std::move(service));
    }
    // The manager gets a pointer to the collection, which is therefore declared earlier and
    // outlives it.
    services::ServicesManager manager(&collection);
    manager.BuildServices();
    auto expectations = game::ServiceBehaviourCheck::GameExpectations();
    // Entry 0 is the cloud expectation. With its look cleared the check cannot reach the
    // behaviour, even though the service holds the right one.
    if (!withLook) expectations[0].look = nullptr;
    game::ServiceBehaviourCheck::Run(manager, types, expectations);
    std::vector<std::string> errors;
    // The services' own complaints (a cloud service without behaviour says so) are not the check's.
    for (const auto& entry : log.Errors())
        if (entry.message.rfind(game::ServiceBehaviourCheck::kTag, 0) == 0) errors.push_back(entry.message);
    return errors;
}

TEST(ServiceBehaviourCheck, OneErrorPerProblemAndNoneForTheGamesBehaviours) {
    struct Case {
        const char* name;
        Cloud cloud;
        SignIn signIn;
        bool withLook;
        std::vector<std::string> starts;  // each error's beginning, in order
    };
    const std::string tag = game::ServiceBehaviourCheck::kTag;
    // A missing service costs one error, while a missing behaviour costs three: the null field,
    // the type report and the list of implementers. In "no behaviour" the sign-in is as expected,
    // so exactly those three cloud errors remain.
    const Case cases[] = {
        {"both as expected", Cloud::Expected, SignIn::Expected, true, {}},
        {"no services", Cloud::None, SignIn::None, true,
         {tag + "Service CloudService not found", tag + "Service AuthenticationService not found"}},
        {"no behaviour", Cloud::Empty, SignIn::Expected, true,
         {tag + "CloudService.behaviour is NULL (expected GameServicesCloud)",
          tag + "Type resolution report for GameServicesCloud\n  full name: Services.Cloud.GameServicesCloud",
          tag + "Runtime-visible implementers of Services.Cloud.ICloudBehaviour (1):\n  Services.Cloud.GameServicesCloud"}},
        {"another kind", Cloud::Expected, SignIn::Other, true,
         {tag + "AuthenticationService.behaviour is gametest::(anonymous namespace)::OtherSignIn, expected "
                "GameServicesAuthentication"}},
        {"a service kind without a behaviour to look at", Cloud::Expected, SignIn::Expected, false,
         {tag + "CloudService.behaviour field not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto errors = ErrorsOf(c.cloud, c.signIn, c.withLook);
        // Stops the test on a count mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(errors.size(), c.starts.size());
        // Compares beginnings only, so a report may go on after the quoted part; the message is
        // printed when it differs.
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.starts[i], 0), 0u) << errors[i];
    }
}

}  // namespace
}  // namespace gametest
