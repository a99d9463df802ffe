/*
 * Exercises the controller registry directly, with no host in between. The fixture owns most of
 * the controllers while the registry keeps plain pointers to them, and controllers and model
 * events write to one record, so their order can be compared. Register binds a controller to its
 * model; AddAndStart goes on to inject, subscribe and initialize, finishing each step for the
 * whole batch before the next begins. Further tests cover the undoing of a failed batch, lookup by
 * type and creation by type.
 */
#include "framework/controllers/ControllersManager.h"

#include <gtest/gtest.h>

#include "framework/FrameworkErrors.h"
#include "framework/models/EmptyModel.h"
#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {

class ControllersManagerTest : public FrameworkWorld {
protected:
    ControllersManagerTest() {
        StartCore();
        record.Clear();
        // Connected after the core has started and the record is cleared, so only models added by
        // the test itself are noted.
        added = Models().ModelAdded.Connect([](framework::IModel& m) {
            Note(std::string(m.AsObject().GetTypeInfo().shortName) + " added");
        });
    }
    template <class T>
    T& Make(const std::string& name) {
        auto controller = std::make_unique<T>();
        controller->name = name;
        // The reference is taken before the pointer is moved and stays valid, because the
        // controller stays where it is on the heap, even when the vector grows.
        T& ref = *controller;
        owned.push_back(std::move(controller));
        return ref;
    }
    std::vector<std::unique_ptr<framework::IController>> owned;
    platform::Connection added;
};

TEST_F(ControllersManagerTest, BindingGivesTheBusTheManagerAndAModelMadeOnDemand) {
    auto& wallet = Make<WalletController>("wallet");
    Controllers().Register(wallet);
    EXPECT_EQ(record.calls, (Calls{"model.Inject", "NotedModel added", "model.Initialize", "wallet.bind"}))
        << "the model is registered (data and balance first) before the controller gets it";
    // The model that binding created is the one the model registry returns, not a private copy.
    EXPECT_EQ(wallet.GetModel(), Models().Get<NotedModel>());
    EXPECT_EQ(wallet.GetControllersManager(), &Controllers());

    // Registering again does nothing.
    record.Clear();
    Controllers().Register(wallet);
    EXPECT_TRUE(record.calls.empty());
}

TEST_F(ControllersManagerTest, AddAndStartBindsAgainAndRunsTheStartStepsStepByStep) {
    auto& a = Make<WalletController>("a");
    auto& b = Make<GateController>("b");
    Controllers().Register(a);
    record.Clear();
    std::vector<framework::IController*> both{&a, &b};
    // The first controller is already registered, yet it is bound again here, whereas a second
    // Register call does nothing.
    Controllers().AddAndStart(both);
    // Filtering on a dot keeps the controller steps and leaves out notes such as "NotedModel
    // added", which have none.
    EXPECT_EQ(record.With("."), (Calls{"a.bind", "b.bind", "a.Inject", "b.Inject", "a.Subscribe", "b.Subscribe",
                                       "a.Initialize", "b.Initialize"}));
    EXPECT_EQ(b.GetModel(), Models().Get<framework::EmptyModel>()) << "controllers without state share the empty model";
    Controllers().UnsubscribeAll(both);
    EXPECT_EQ(record.calls.back(), "b.Unsubscribe");
}

TEST_F(ControllersManagerTest, AMissingSceneModelFailsWithItsFullNameAndStopsTheBinding) {
    auto& lamp = Make<LampController>("lamp");
    auto& after = Make<WalletController>("after");
    std::vector<framework::IController*> both{&lamp, &after};
    try {
        // The lamp controller comes first and its scene model is missing, so binding stops before
        // it reaches the second one.
        Controllers().AddAndStart(both);
        FAIL() << "a controller was started without its model";
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Error: model == null : Tests.Framework.LampModel");
    }
    EXPECT_TRUE(record.With("after.").empty()) << "the controllers after it are not bound";

    // With the scene model present, the same controller binds.
    platform::GameObject::Create("Lamp").AddComponent<LampModel>();
    record.Clear();
    // The same two controllers can be started again, because the failed attempt left neither of
    // them half registered.
    EXPECT_NO_THROW(Controllers().AddAndStart(both));
    EXPECT_NE(lamp.GetModel(), nullptr);
}

// A batch that fails part-way, as the service layer starts its controllers:
// it owns them, and frees them when AddAndStart throws. What the batch
// registered is taken out again, and what it subscribed is unsubscribed, so the
// registry never reaches the freed controllers; a controller registered before
// the batch stays.
struct FailedStart {
    const char* name;
    const char* failStep;  // of the last controller; empty: its model is missing
    // The exact unsubscribe calls expected from the rollback, in order.
    Calls rolledBack;
    // GoogleTest finds this by argument lookup and prints the case by its name.
    friend void PrintTo(const FailedStart& c, std::ostream* out) { *out << c.name; }
};

class AddAndStartFailure : public ControllersManagerTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(AddAndStartFailure, LeavesNothingHalfRegistered) {
    auto& before = Make<WalletController>("before");
    Controllers().Register(before);
    {
        // Lives in an inner block so that the controllers are freed before the lookups below it.
        std::vector<std::unique_ptr<framework::IController>> made;
        auto first = std::make_unique<GateController>();
        first->name = "first";
        made.push_back(std::move(first));
        if (*GetParam().failStep) {
            auto last = std::make_unique<DoorController>();
            last->name = "last";
            last->failStep = GetParam().failStep;
            made.push_back(std::move(last));
        } else {
            // No LampModel is in the scene, so this batch already fails while binding.
            auto last = std::make_unique<LampController>();
            last->name = "last";
            made.push_back(std::move(last));
        }
        // A controller registered earlier sits between the two new ones, to show that the rollback
        // tells them apart.
        std::vector<framework::IController*> batch{made[0].get(), &before, made[1].get()};
        record.Clear();
        EXPECT_THROW(Controllers().AddAndStart(batch), platform::InvalidOperationError);
        EXPECT_FALSE(Controllers().IsRegistered(*made[0]));
        EXPECT_FALSE(Controllers().IsRegistered(*made[1]));
        EXPECT_TRUE(Controllers().IsRegistered(before));
        // Covers the whole batch, so it also shows that the earlier controller is not unsubscribed
        // by the rollback.
        Calls unsubscribed = record.With(".Unsubscribe");
        EXPECT_EQ(unsubscribed, GetParam().rolledBack);
    }
    ExpectError("Controller Missing");
    // Both new controllers are freed by now, so a pointer left in the registry would be followed
    // here into dead memory.
    EXPECT_EQ(Controllers().Get<GateController>(), nullptr);
    EXPECT_EQ(Controllers().Get<IDoor>(), nullptr);
    EXPECT_EQ(Controllers().Controllers(), (std::vector<framework::IController*>{&before}));
}

// The rollback undoes only subscriptions that completed, last one first. A failure in Inject comes
// before any subscription, so the list is empty; one in the last controller's Subscribe leaves
// just the first to undo; one in Initialize leaves both.
INSTANTIATE_TEST_SUITE_P(
    ControllersManager, AddAndStartFailure,
    ::testing::Values(FailedStart{"MissingModel", "", {}}, FailedStart{"ThrowingInject", "Inject", {}},
                      FailedStart{"ThrowingSubscribe", "Subscribe", {"first.Unsubscribe"}},
                      FailedStart{"ThrowingInitialize", "Initialize", {"last.Unsubscribe", "first.Unsubscribe"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ControllersManagerTest, GetWantsExactlyOneMatch) {
    ExpectError("Controller Missing IDoor");
    EXPECT_EQ(Controllers().Get<IDoor>(), nullptr);
    EXPECT_TRUE(log.Contains("Controller Missing IDoor", platform::LogLevel::Error));

    auto& door = Make<DoorController>("door");
    Controllers().Register(door);
    EXPECT_EQ(Controllers().Get<IDoor>(), &door);
    EXPECT_EQ(Controllers().Get(platform::TypeOf<IDoor>()), &door);

    auto& gate = Make<GateController>("gate");
    Controllers().Register(gate);
    // The gate is an IDoor as well, so the interface now has two matches and Get throws instead of
    // picking one. Its own type still has a single match.
    EXPECT_THROW(Controllers().Get<IDoor>(), platform::InvalidOperationError);
    EXPECT_THROW(Controllers().Get(platform::TypeOf<IDoor>()), platform::InvalidOperationError);
    EXPECT_EQ(Controllers().Get<GateController>(), &gate);
    EXPECT_EQ(Controllers().GetAll<IDoor>(), (std::vector<IDoor*>{&door, &gate}));

    Controllers().Remove(door);
    // With the door removed one match remains, so the same lookup works again.
    EXPECT_EQ(Controllers().Get<IDoor>(), &gate);
}

TEST_F(ControllersManagerTest, CreateMakesUnregisteredControllersByType) {
    // The caller owns the result, and the registry does not know of it until it is registered.
    auto made = Controllers().Create(platform::TypeOf<WalletController>());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<WalletController*>(made.get()), nullptr);
    EXPECT_FALSE(Controllers().IsRegistered(*made));

    EXPECT_EQ(Controllers().Create(platform::TypeOf<IDoor>()), nullptr) << "an interface cannot be made";
    // A type that could be made but is not a controller throws, unlike the interface above, which
    // gives null.
    EXPECT_THROW(Controllers().Create(platform::TypeOf<NotedModel>()), framework::InvalidCastError);

    const platform::TypeInfo* types[] = {&platform::TypeOf<GateController>(), &platform::TypeOf<IDoor>()};
    auto all = Controllers().CreateAll(types);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(dynamic_cast<GateController*>(all[0].get()), nullptr);
    // A type that cannot be made keeps its place as null, so results line up with the requested
    // types by index.
    EXPECT_EQ(all[1], nullptr);
    EXPECT_TRUE(record.calls.empty()) << "nothing is bound or registered";
}

TEST_F(ControllersManagerTest, AModelOfTheWrongTypeIsACastFailure) {
    auto& wallet = Make<WalletController>("wallet");
    framework::EmptyModel other;
    EXPECT_THROW(wallet.InjectModel(&other), framework::InvalidCastError);
    // Null is accepted where a wrong type is not, and leaves the controller without a model.
    wallet.InjectModel(nullptr);
    EXPECT_EQ(wallet.GetModel(), nullptr);
}

} // namespace
} // namespace frameworktest
