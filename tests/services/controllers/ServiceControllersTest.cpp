/*
 * Checks how controllers are made from a list of type names, handed their services and started,
 * and how controllers living in a scene take up services and let go of them. The test controllers
 * note their calls in one shared list, which the fixture points at its own vector, so a test can
 * compare a whole call sequence. Controllers outside a scene come from the injector, through the
 * fixture's Inject helper. Scene controllers are instead added to a game object, registered by the
 * test, and fetch their services when their Inject is called without arguments.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/ServiceController.h"
#include "services/controllers/ServiceControllersInjector.h"
#include "services/core/GameEngineEventListener.h"
#include "services/core/ServicesManager.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// Three service classes; AlphaSubService derives from AlphaService.
class AlphaService : public ScriptedService {
    HF_TYPE_BODY(AlphaService)
public:
    // The outcomes are used up in order: the first Initialize fails and the second succeeds, which
    // gives the retry test its four states.
    AlphaService() : ScriptedService("Alpha", false, {Outcome::Fail, Outcome::Succeed}, nullptr) {}
};
HF_TYPE(AlphaService, "Tests.Services.AlphaService", HF_BASES(ScriptedService), .module = "Tests")

class AlphaSubService : public AlphaService {
    // It adds nothing but a type of its own. That is enough to test matching by exact class, and
    // to stand for a service that no collection holds.
    HF_TYPE_BODY(AlphaSubService)
};
HF_TYPE(AlphaSubService, "Tests.Services.AlphaSubService", HF_BASES(AlphaService), .module = "Tests")

class BetaService : public ScriptedService {
    HF_TYPE_BODY(BetaService)
public:
    BetaService() : ScriptedService("Beta", false, {Outcome::Succeed}, nullptr) {}
};
HF_TYPE(BetaService, "Tests.Services.BetaService", HF_BASES(ScriptedService), .module = "Tests")

inline std::vector<std::string>* notes = nullptr;
// Does nothing while no fixture has set the list, so a controller that outlives the list can still
// be torn down.
inline void Write(const std::string& note) {
    if (notes) notes->push_back(note);
}

class AlphaController : public ServiceController<AlphaService, framework::EmptyModel> {
    HF_TYPE_BODY(AlphaController)
public:
    std::vector<ServiceState> seen;
    void Inject(AlphaService* service) override {
        Write("AlphaController.Inject(Alpha)");
        // The base call stores the service and leads to InjectHandler. Without it Service() would
        // stay empty and the hook would be missing from the notes.
        ServiceController::Inject(service);
    }
    // The note carries the state at this moment, which proves that controllers start before their
    // services are initialized.
    void Inject() override { Write("AlphaController.Inject:" + std::string(ToString(State()))); }
    void Subscribe() override {
        Write("AlphaController.Subscribe");
        // The lambda captures this, so the connection is kept in a member and belongs to the
        // controller rather than to the caller.
        connection_ = OnChangeState().Connect([this](ServiceState s) { seen.push_back(s); });
    }
    void Initialize() override { Write("AlphaController.Initialize"); }

protected:
    void InjectHandler() override { Write("AlphaController.InjectHandler"); }

private:
    platform::Connection connection_;
};
HF_TYPE(AlphaController, "Tests.Services.AlphaController",
        HF_BASES(ServiceController<AlphaService, framework::EmptyModel>), .module = "Tests")

class DualController : public DualServiceController<AlphaService, BetaService, framework::EmptyModel> {
    HF_TYPE_BODY(DualController)
public:
    void Initialize() override { Write("DualController.Initialize"); }

protected:
    // Inject is not overridden here, so the notes show only this hook. It is expected once, after
    // both services have come, and not once per service.
    void InjectHandler() override { Write("DualController.InjectHandler"); }
};
HF_TYPE(DualController, "Tests.Services.DualController",
        HF_BASES(DualServiceController<AlphaService, BetaService, framework::EmptyModel>), .module = "Tests")

class FaultyController : public ServiceController<BetaService, framework::EmptyModel> {
    HF_TYPE_BODY(FaultyController)
public:
    // Refusing the service does not remove the controller: the error is logged, and its Initialize
    // is still expected in the notes.
    void Inject(BetaService*) override { throw platform::InvalidOperationError("cannot take Beta"); }
    void Initialize() override { Write("FaultyController.Initialize"); }
};
HF_TYPE(FaultyController, "Tests.Services.FaultyController",
        HF_BASES(ServiceController<BetaService, framework::EmptyModel>), .module = "Tests")

// Takes its service, but cannot start.
class UnstartableController : public ServiceController<AlphaService, framework::EmptyModel> {
    HF_TYPE_BODY(UnstartableController)
public:
    // Unlike an error while taking a service, one thrown from this start step leaves the injector
    // and reaches the caller.
    void Inject() override { throw platform::InvalidOperationError("cannot start"); }
};
HF_TYPE(UnstartableController, "Tests.Services.UnstartableController",
        HF_BASES(ServiceController<AlphaService, framework::EmptyModel>), .module = "Tests")

class SceneAlphaController : public SceneServiceController<AlphaService, framework::EmptyModel> {
    HF_TYPE_BODY(SceneAlphaController)
public:
    std::string label = "scene";
    // Opens the inherited GetService to the tests, which compare the result with the manager's
    // instance.
    AlphaService* Held() const { return GetService(); }

protected:
    // The label tells which of several controllers was disposed, so a note from the wrong one
    // shows up.
    void DisposeServiceControllerHandler() override { Write(label + ".Dispose"); }
};
HF_TYPE(SceneAlphaController, "Tests.Services.SceneAlphaController",
        HF_BASES(SceneServiceController<AlphaService, framework::EmptyModel>), .module = "Tests")

// A scene controller that asks for extra services by interface.
class ExtrasController : public ServiceAwareSceneController<framework::EmptyModel>,
                         public IInjectHandler<BetaService>,
                         public IInjectHandler<AlphaSubService> {
    HF_TYPE_BODY(ExtrasController)
public:
    using ServiceAwareSceneController::Inject;
    BetaService* beta = nullptr;
    AlphaSubService* sub = reinterpret_cast<AlphaSubService*>(1);  // must be overwritten with null
    // Declaring these overloads hides the inherited Inject by name. The using-declaration above
    // brings it back, as the tests call Inject with no argument to start the fetch.
    void Inject(BetaService* service) override { beta = service; }
    void Inject(AlphaSubService* service) override { sub = service; }
};
HF_TYPE(ExtrasController, "Tests.Services.ExtrasController",
        HF_BASES(ServiceAwareSceneController<framework::EmptyModel>, IInjectHandler<BetaService>,
                 IInjectHandler<AlphaSubService>),
        .module = "Tests")

class ServiceControllersTest : public frameworktest::FrameworkWorld {
protected:
    // The list is set before anything can write a note. ExtrasController is left out of the
    // registry because no test names it in settings; it is only added to game objects directly.
    ServiceControllersTest() {
        notes = &written;
        for (const platform::TypeInfo* type :
             {&platform::TypeOf<AlphaController>(), &platform::TypeOf<DualController>(),
              &platform::TypeOf<FaultyController>(), &platform::TypeOf<SceneAlphaController>(),
              &platform::TypeOf<UnstartableController>()})
            types.Register(*type);
        StartCore();
    }
    // The vector is destroyed before the base class tears its world down. Clearing the pointer
    // first keeps a late dispose from writing into a vector that is gone.
    ~ServiceControllersTest() override { notes = nullptr; }

    // The services take their turns in the order given, which decides the order in which
    // controllers are made. The settings and the injector end with this call, while the returned
    // pointers own the controllers, so a caller that drops the result also frees them.
    std::vector<std::unique_ptr<framework::IController>> Inject(std::vector<std::string> names,
                                                                std::vector<IService*> services) {
        ServiceControllersSettings controllerSettings(types, std::move(names));
        ServiceControllersInjector injector(&controllerSettings, Controllers());
        return injector.InjectServices(services);
    }
    // Returns the first controller that is a T or derives from it, and null when there is none.
    template <class T>
    static T* Find(const std::vector<std::unique_ptr<framework::IController>>& controllers) {
        for (const auto& c : controllers)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    std::vector<std::string> written;
    platform::TypeRegistry types;
};

TEST_F(ServiceControllersTest, ControllersGetTheirServicesAndStartWhileTheServicesAreNull) {
    AlphaService alpha;
    BetaService beta;
    ExpectError("cannot take Beta");
    // Six names come down to three controllers: Alpha is repeated, the scene class is passed over
    // and Vanished is not registered. The faulty controller counts among the three although it
    // refused its service.
    auto controllers = Inject({"Tests.Services.FaultyController, Tests", "Tests.Services.AlphaController, Tests",
                               "Tests.Services.DualController, Tests", "Tests.Services.AlphaController, Tests",
                               "Tests.Services.SceneAlphaController, Tests", "Tests.Services.Vanished, Tests"},
                              {&beta, &alpha});
    // Listed twice, made once; the scene controller is never made here.
    ASSERT_EQ(controllers.size(), 3u);
    EXPECT_EQ(Find<SceneAlphaController>(controllers), nullptr);
    auto* dual = Find<DualController>(controllers);
    ASSERT_NE(dual, nullptr);
    // The services were passed as Beta, Alpha, the reverse of the controller's template arguments,
    // so they are matched by class and not by position.
    EXPECT_EQ(dual->Service(), &alpha);
    EXPECT_EQ(dual->Service2(), &beta);
    EXPECT_EQ(Find<AlphaController>(controllers)->Service(), &alpha);

    // Beta's turn made the faulty and the dual controller; Alpha's made the
    // Alpha controller. The dual one's hook ran once, when its second service came.
    const std::vector<std::string> expected = {
        "DualController.InjectHandler", "AlphaController.Inject(Alpha)", "AlphaController.InjectHandler",
        "AlphaController.Inject:Null",  "AlphaController.Subscribe",     "DualController.Initialize",
        "FaultyController.Initialize",  "AlphaController.Initialize"};
    // The sequence has phases: services are handed over, then controllers are injected and
    // subscribed, then all are initialized in the order they were made. Dual comes before Faulty
    // although it was listed later, because the settings put the types in an order of their own.
    EXPECT_EQ(written, expected);
    for (const auto& c : controllers) EXPECT_TRUE(Controllers().IsRegistered(*c));
    EXPECT_TRUE(log.Contains("cannot take Beta", platform::LogLevel::Error));
}

// A controller that throws while the framework starts it ends the start-up;
// the controllers made for it are freed, so none of them may stay registered
// or keep following its service.
TEST_F(ServiceControllersTest, AControllerThatCannotStartLeavesNoneRegistered) {
    AlphaService alpha;
    BetaService beta;
    // Taken as a baseline, so the check below holds whatever the framework itself has registered.
    const std::size_t registered = Controllers().Controllers().size();
    // Alpha and Dual could start; the third controller throws. The exception leaves no list to the
    // caller, so cleaning up falls to the injector.
    EXPECT_THROW(Inject({"Tests.Services.AlphaController, Tests", "Tests.Services.DualController, Tests",
                         "Tests.Services.UnstartableController, Tests"},
                        {&alpha, &beta}),
                 platform::InvalidOperationError);
    EXPECT_EQ(Controllers().Controllers().size(), registered);
    EXPECT_EQ(alpha.OnChangeState().Count(), 0u);
    EXPECT_EQ(beta.OnChangeState().Count(), 0u);
    // Had a subscription outlived its controller, this change would call into freed memory.
    alpha.SetState(ServiceState::Success);
}

TEST_F(ServiceControllersTest, ControllerNamesAreReadOrderedAndDeduplicated) {
    // Four names give two types: Gone is unknown and dropped, and Dual is found both with and
    // without its module, which makes the last entry a repeat. Alpha comes out first although it
    // was listed after Dual.
    auto settings = ServiceControllersSettings::Read(
        types, R"({"controllerTypeNames": ["Tests.Services.DualController, Tests", "Tests.Services.Gone, Tests",
                                           "Tests.Services.AlphaController, Tests", "Tests.Services.DualController"]})");
    EXPECT_EQ(settings.ControllerTypes(), (std::vector<const platform::TypeInfo*>{
                                              &platform::TypeOf<AlphaController>(), &platform::TypeOf<DualController>()}));
    // An array in place of the settings object is logged and read as empty settings, not thrown.
    ExpectError("[ServiceControllersSettings]");
    EXPECT_TRUE(ServiceControllersSettings::Read(types, "[]").ControllerTypes().empty());
}

TEST_F(ServiceControllersTest, OnlyTheExactServiceClassCounts) {
    AlphaSubService sub;
    // A pointer to the subclass would convert to AlphaService* in C++, yet the injector compares
    // the class itself. With no match, the controller is not even made.
    auto controllers = Inject({"Tests.Services.AlphaController, Tests"}, {&sub});
    EXPECT_TRUE(controllers.empty());

    AlphaController direct;
    // InjectInto answers whether the controller took the service. The refused attempt leaves it
    // able to take the right one below.
    EXPECT_FALSE(ServiceControllersInjector::InjectInto(direct, sub));
    AlphaService alpha;
    EXPECT_TRUE(ServiceControllersInjector::InjectInto(direct, alpha));
    EXPECT_EQ(direct.Service(), &alpha);
}

TEST_F(ServiceControllersTest, NoServicesStartNoControllersAndNoSettingsAreReported) {
    EXPECT_TRUE(Inject({"Tests.Services.AlphaController, Tests"}, {}).empty());
    ExpectError("No Service Controllers Settings setup");
    // Missing settings are logged and give an empty list, even though there is a service to
    // inject.
    ServiceControllersInjector injector(nullptr, Controllers());
    AlphaService alpha;
    std::vector<IService*> services{&alpha};
    EXPECT_TRUE(injector.InjectServices(services).empty());
    EXPECT_TRUE(log.Contains("No Service Controllers Settings setup", platform::LogLevel::Error));
}

TEST_F(ServiceControllersTest, ControllersFollowEveryStateOfARetriedService) {
    AlphaService alpha;  // fails once, then succeeds
    alpha.SetNecessaryOverride(true);
    auto controllers = Inject({"Tests.Services.AlphaController, Tests"}, {&alpha});
    auto* controller = Find<AlphaController>(controllers);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->State(), ServiceState::Null);

    // No frame is stepped between the calls and the check, so both runs end inside Initialize.
    // Each adds two states, Initialization and then its outcome.
    auto first = alpha.Initialize();
    auto second = alpha.Initialize();
    EXPECT_EQ(controller->seen, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Failed,
                                                           ServiceState::Initialization, ServiceState::Success}));
    EXPECT_EQ(controller->State(), ServiceState::Success);
}

TEST_F(ServiceControllersTest, SceneControllersFetchTheirServicesAndLetGoWhenDestroyed) {
    // The entries own the services and the manager gets a pointer to the collection, so the
    // collection is declared first and outlives the manager.
    ServiceSettingsCollection collection;
    ServiceSettings betaEntry;
    betaEntry.SetReferenceService(std::make_unique<BetaService>());
    collection.Add(std::move(betaEntry));
    ServiceSettings alphaEntry;
    alphaEntry.SetReferenceService(std::make_unique<AlphaService>());
    collection.Add(std::move(alphaEntry));
    ServicesManager manager(&collection, nullptr);
    auto services = manager.BuildServices();
    auto* alpha = manager.Get<AlphaService>();

    auto& go = platform::GameObject::Create("Scene controllers");
    auto& scene = go.AddComponent<SceneAlphaController>();
    auto& extras = go.AddComponent<ExtrasController>();
    // These controllers do not come from the injector, so the test registers them itself and must
    // remove them again before destroying their object.
    Controllers().Register(scene);
    Controllers().Register(extras);
    scene.Inject();
    extras.Inject();
    EXPECT_EQ(scene.Held(), alpha);
    EXPECT_EQ(extras.beta, manager.Get<BetaService>());
    EXPECT_EQ(extras.sub, nullptr);  // no such service: handed none

    // One that never got its service is destroyed alongside.
    auto& bare = platform::GameObject::Create("Bare").AddComponent<SceneAlphaController>();
    // It is neither registered nor injected. Its label would appear in the notes if a controller
    // without a service were disposed like the others.
    bare.label = "bare";

    std::vector<ServiceState> seen;
    // The test listens on the controller, not on the service, so a state seen here has passed
    // through the controller's own subscription.
    auto watch = scene.OnChangeState().Connect([&](ServiceState s) { seen.push_back(s); });
    alpha->SetState(ServiceState::Initialization);
    EXPECT_EQ(seen, (std::vector<ServiceState>{ServiceState::Initialization}));
    Controllers().Remove(scene);
    Controllers().Remove(extras);
    platform::Destroy(go);
    platform::Destroy(bare.GetGameObject());
    // The frame lets the destruction take effect before the notes are read.
    Step();
    EXPECT_EQ(written, (std::vector<std::string>{"scene.Dispose"}));
    alpha->SetState(ServiceState::Success);  // reaches no destroyed controller
    EXPECT_EQ(seen.size(), 1u);
    (void)services;
}

// Scene after scene, controllers that come and go with their scene leave
// nothing behind: no subscription on the services, no tick subscriber, no
// queued work.
TEST_F(ServiceControllersTest, SceneControllersComingAndGoingLeaveNothingBehind) {
    ServiceSettingsCollection collection;
    ServiceSettings alphaEntry;
    alphaEntry.SetReferenceService(std::make_unique<AlphaService>());
    collection.Add(std::move(alphaEntry));
    ServiceSettings betaEntry;
    betaEntry.SetReferenceService(std::make_unique<BetaService>());
    collection.Add(std::move(betaEntry));
    ServicesManager manager(&collection, nullptr);
    manager.BuildServices();
    auto* alpha = manager.Get<AlphaService>();
    // One frame lets work left from building the services settle, so that it does not count into
    // the baselines below.
    Step();
    const std::size_t ticks = GameEngineEventListener::SharedOnUpdate().Count();
    const std::size_t queued = platform::MainThreadDispatcher::PendingCount();
    // A single leak per scene would end as a surplus of 1000, too large to be taken for chance.
    for (int scene = 0; scene < 1000; ++scene) {
        auto& go = platform::GameObject::Create("Scene controllers");
        auto& controller = go.AddComponent<SceneAlphaController>();
        auto& extras = go.AddComponent<ExtrasController>();
        Controllers().Register(controller);
        Controllers().Register(extras);
        controller.Inject();
        extras.Inject();
        // Only the Alpha controller follows this service; the other takes Beta and a missing
        // subclass. A count of 2 would mean that the scene before left its subscription behind.
        ASSERT_EQ(alpha->OnChangeState().Count(), 1u);
        Controllers().Remove(controller);
        Controllers().Remove(extras);
        platform::Destroy(go);
        Step();
        ASSERT_EQ(alpha->OnChangeState().Count(), 0u);
    }
    EXPECT_EQ(GameEngineEventListener::SharedOnUpdate().Count(), ticks);
    EXPECT_EQ(platform::MainThreadDispatcher::PendingCount(), queued);
    EXPECT_EQ(written.size(), 1000u);  // one dispose per scene
}

} // namespace
} // namespace services::testing
