/*
 * Tests what the service base class does on its own and what it leaves to subclasses:
 * initialization, the necessity flag, state notifications and the settings check. PlainService
 * overrides as little as possible and opens SetState, so the base's behaviour shows through.
 * FinallyInitializedService then stands for a subclass that raises a hook and sets its own state.
 */
#include <gtest/gtest.h>

#include "services/core/FinallyInitializedService.h"
#include "services/core/ServiceSettings.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// A service that keeps the base's defaults and checks for one behaviour.
class PlainService : public Service {
public:
    bool enough = false;
    using Service::SetState;

protected:
    // False here, so that the override to true in the first test makes a visible difference.
    bool IsNecessaryByDefault() const override { return false; }
    bool IsEnoughSettingsHandler(const ServiceSettings&, std::vector<SettingsError>& errors) override {
        // Only appends; emptying the list is left to the base's IsEnoughSettings.
        if (!enough) errors.push_back(SettingsError{"Missing package"});
        return enough;
    }
};

class ServiceTest : public ServicesTest {};

TEST_F(ServiceTest, DefaultsAnswerTrueAndLeaveTheStateAlone) {
    PlainService service;
    auto init = service.Initialize();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    // The base reports success through the task only; a subclass that wants a state must set it.
    EXPECT_EQ(service.State(), ServiceState::Null);
    service.SetNecessaryOverride(true);
    EXPECT_TRUE(service.IsNecessary());
}

TEST_F(ServiceTest, EveryStateChangeIsRaisedAndAFaultyListenerBreaksNothing) {
    PlainService service;
    std::vector<ServiceState> seen;
    ExpectError("faulty view");
    // Connected before the watcher, so an exception that stopped the round of calls would leave
    // the watcher with nothing.
    auto faulty = service.OnChangeState().Connect([](ServiceState) { throw platform::InvalidOperationError("faulty view"); });
    auto watcher = service.OnChangeState().Connect([&](ServiceState s) { seen.push_back(s); });
    service.SetState(ServiceState::Success);
    // Setting the same state again is raised again, hence two entries in seen.
    service.SetState(ServiceState::Success);
    EXPECT_EQ(seen, (std::vector<ServiceState>{ServiceState::Success, ServiceState::Success}));
    EXPECT_EQ(service.State(), ServiceState::Success);
}

TEST_F(ServiceTest, EnoughSettingsEmptiesTheListFirst) {
    PlainService service;
    ServiceSettings entry;
    std::vector<SettingsError> errors{{"old"}, {"older"}};
    EXPECT_FALSE(service.IsEnoughSettings(entry, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message, "Missing package");
    // The handler takes its list by reference, so the base has to supply one when the caller
    // passes null.
    EXPECT_FALSE(service.IsEnoughSettings(entry, nullptr));  // still asks the subclass
    service.enough = true;
    EXPECT_TRUE(service.IsEnoughSettings(entry, &errors));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ServiceTest, FinallyInitializedSucceedsAtOnce) {
    FinallyInitializedService service;
    EXPECT_TRUE(service.IsNecessary());
    auto quiet = service.Initialize();  // no listeners
    ASSERT_TRUE(quiet.IsCompleted());
    EXPECT_TRUE(quiet.Result());
    EXPECT_EQ(service.State(), ServiceState::Success);

    FinallyInitializedService failing;
    auto listener = failing.OnInitialize().Connect([] { throw platform::InvalidOperationError("hook"); });
    auto faulted = failing.Initialize();
    // A throwing listener faults the task instead of escaping from Initialize, and Success is not
    // recorded.
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), platform::InvalidOperationError);
    EXPECT_EQ(failing.State(), ServiceState::Null);
}

} // namespace
} // namespace services::testing
