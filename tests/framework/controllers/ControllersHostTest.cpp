/*
 * Runs controller hosts in a small world and compares the steps noted by their controllers with
 * exact lists. A host binds, injects and subscribes its controllers as it wakes, initializes and
 * updates them once frames run, and unsubscribes them when it is disabled, deactivated or
 * destroyed. The fixture starts the core, steps once and clears the record, so a test sees only
 * what follows. Where several components must wake together, they are added to an inactive object
 * that is activated last. The closing tests cover parts that join a controller while they are
 * enabled.
 */
#include "framework/controllers/ControllersHost.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/controllers/ModuleContainer.h"
#include "framework/controllers/SceneControllersHost.h"
#include "platform/engine/ObjectApi.h"
#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {

class ControllersHostTest : public FrameworkWorld {
protected:
    ControllersHostTest() {
        StartCore();
        Step();
        record.Clear();
    }
    // Everything a step did to the controllers, without the model's own steps.
    Calls Steps() const {
        // Searching backwards from position 0 can match only at the start, so this drops entries
        // that begin with "model." and keeps the order of the rest.
        Calls out;
        for (const auto& call : record.calls)
            if (call.rfind("model.", 0) != 0) out.push_back(call);
        return out;
    }
};

// What happens to the host's object after it wakes, and what the controllers see.
using StepFrames = std::function<void(int)>;
// One scenario: the action gets the object, its host and a way to run frames, because the lambdas
// are built outside the fixture and cannot call Step themselves. The expected calls are those
// noted since the record was last cleared, so an action that clears it midway checks only what
// comes after.
struct HostCase {
    const char* name;
    std::function<void(platform::GameObject&, platform::Behaviour& host, const StepFrames&)> act;
    Calls expected;
};

class HostSequences : public ControllersHostTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostSequences, MapTheLifecycleToTheControllerSteps) {
    platform::GameObject& go = platform::GameObject::Create("Host");
    auto& host = go.AddComponent<WalletHost>();
    // Wraps the fixture's Step so that the case can run frames through it.
    GetParam().act(go, host, [this](int frames) { Step(frames); });
    EXPECT_EQ(Steps(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ControllersHost, HostSequences,
    ::testing::Values(
        HostCase{"WakeAndFirstFrames",
                 [](auto&, auto&, auto& step) { step(2); },
                 {"w1.bind", "w2.bind", "w1.Inject", "w2.Inject", "w1.Subscribe", "w2.Subscribe", "w1.Initialize",
                  "w2.Initialize", "w1.Update", "w2.Update", "w1.Update", "w2.Update"}},
        HostCase{"DisableAndEnableAgain",
                 [](auto&, auto& host, auto& step) {
                     // The first frame gets binding, initializing and the first update out of the
                     // way, and the clear below then leaves only the effect of the toggling.
                     step(1);
                     // The lambda has no fixture to refer to, so it reaches the running test's
                     // record through this pointer.
                     currentRecord->Clear();
                     host.SetEnabled(false);
                     step(1);  // no updates while disabled
                     // Enabling subscribes again but does not bind, inject or initialize a second
                     // time. No frame follows, so no update is expected either.
                     host.SetEnabled(true);
                 },
                 {"w1.Unsubscribe", "w2.Unsubscribe", "w1.Subscribe", "w2.Subscribe"}},
        HostCase{"DeactivateTheObject",
                 [](auto& go, auto&, auto& step) {
                     step(1);
                     currentRecord->Clear();
                     go.SetActive(false);
                     // A frame on the inactive object shows that the updates have stopped as well.
                     step(1);
                 },
                 {"w1.Unsubscribe", "w2.Unsubscribe"}},
        HostCase{"Destroy",
                 [](auto& go, auto&, auto& step) {
                     step(1);
                     currentRecord->Clear();
                     platform::Destroy(go);
                     // Lets the destruction run its course; each controller must still be
                     // unsubscribed exactly once.
                     step(1);
                 },
                 {"w1.Unsubscribe", "w2.Unsubscribe"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ControllersHostTest, DestroyedHostLeavesTheRegistry) {
    platform::GameObject& go = platform::GameObject::Create("Host");
    go.AddComponent<WalletHost>();
    // The host registers its two controllers as it wakes, so they are found before a frame has
    // run.
    EXPECT_EQ(Controllers().GetAll<WalletController>().size(), 2u);
    platform::Destroy(go);
    Step();
    EXPECT_TRUE(Controllers().GetAll<WalletController>().empty());
}

// A scene controller host, and the two hosts on one object, are built under an
// inactive object so that both wake in one batch in the order they were added.
platform::GameObject& Inactive(const std::string& name) {
    platform::GameObject& go = platform::GameObject::Create(name);
    // Has to come before components are added, or each would wake by itself as it was added.
    go.SetActive(false);
    return go;
}

TEST_F(ControllersHostTest, SceneControllersAreDrivenByTheirHostAndUpdateThemselves) {
    platform::GameObject& go = Inactive("Fans");
    auto& fan = go.AddComponent<FanController>();
    auto& host = go.AddComponent<framework::SceneControllersHost>();
    // The list is set while the object is inactive because the host reads it on waking. The same
    // controller is listed twice on purpose.
    host.SetControllerComponents({&fan, &fan});
    go.SetActive(true);
    Step(2);
    EXPECT_EQ(host.GetControllers().size(), 1u) << "a repeated entry is dropped";
    EXPECT_EQ(Steps(), (Calls{"Fans.bind", "Fans.Inject", "Fans.Subscribe", "Fans.Initialize", "Fans.Update",
                              "Fans.Update"}));
    EXPECT_EQ(Controllers().Get<FanController>(), &fan);

    record.Clear();
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(Steps(), (Calls{"Fans.Unsubscribe", "Fans.Update"})) << "the controller updates itself";
}

TEST_F(ControllersHostTest, AControllersHostOnTheObjectDrivesTheSceneControllersAfterItsOwn) {
    platform::GameObject& go = Inactive("Both");
    auto& fan = go.AddComponent<FanController>();
    auto& sceneHost = go.AddComponent<framework::SceneControllersHost>();
    auto& host = go.AddComponent<WalletHost>();
    sceneHost.SetControllerComponents({&fan});
    go.SetActive(true);
    // Two wallets and the fan make three. The wallets come first although the scene host was added
    // to the object earlier.
    ASSERT_EQ(host.GetControllers().size(), 3u);
    EXPECT_EQ(host.GetControllers()[2], &fan);
    // No frame has run since activation, so the list ends at Subscribe, with no Initialize or
    // Update.
    EXPECT_EQ(Steps(), (Calls{"w1.bind", "w2.bind", "Both.bind", "w1.Inject", "w2.Inject", "Both.Inject",
                              "w1.Subscribe", "w2.Subscribe", "Both.Subscribe"}))
        << "each step reaches the scene controller once, from the controllers host";
}

TEST_F(ControllersHostTest, AFailedWakeDrivesNothingAndLeavesNothingRegistered) {
    ExpectError("Error: model == null : Tests.Framework.LampModel");
    platform::GameObject& go = Inactive("Lamps");
    // This controller needs a LampModel in the scene, and none is created, so its binding fails
    // when the object wakes.
    auto& controller = go.AddComponent<Noted<framework::SceneController<LampModel>>>();
    auto& host = go.AddComponent<framework::SceneControllersHost>();
    host.SetControllerComponents({&controller});
    go.SetActive(true);
    // Initialize belongs to the first frame, so a frame must pass before its absence means
    // anything.
    Step();
    EXPECT_TRUE(record.With(".Subscribe").empty());
    EXPECT_TRUE(record.With(".Initialize").empty());
    EXPECT_FALSE(Controllers().IsRegistered(controller)) << "taken out again when its binding failed";
    platform::Destroy(go);
    Step();
    EXPECT_TRUE(Controllers().Controllers().empty());
}

// A scene controller destroyed while its host lives: the registry no longer
// finds or counts it, and the host's later steps (the controllers host's
// per-frame update, the disable) do not reach it. With a WalletHost on the
// object, that host drives the scene controller; without one, the scene host's
// own runner does.
class DestroyedSceneController : public ControllersHostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyedSceneController, LeavesTheRegistryAndIsNoLongerDriven) {
    const bool withControllersHost = GetParam();
    platform::GameObject& go = Inactive("Fans");
    auto& fan = go.AddComponent<FanController>();
    auto& sceneHost = go.AddComponent<framework::SceneControllersHost>();
    // The parameter decides who drives the fan: with a WalletHost present that host does,
    // otherwise the scene host does it alone.
    if (withControllersHost) go.AddComponent<WalletHost>();
    sceneHost.SetControllerComponents({&fan});
    go.SetActive(true);
    Step(2);
    ASSERT_EQ(Controllers().Get<FanController>(), &fan);

    // Destroys only the controller component; the object and its hosts live on and keep running in
    // the frames below.
    platform::Destroy(fan);
    Step(2);
    record.Clear();
    // Looking up a controller that is gone logs this error, so it is announced before the call.
    ExpectError("Controller Missing FanController");
    EXPECT_EQ(Controllers().Get<FanController>(), nullptr);
    EXPECT_TRUE(Controllers().GetAll<FanController>().empty());
    EXPECT_EQ(Controllers().Controllers().size(), withControllersHost ? 2u : 0u) << "only the wallets are counted";

    // Deactivating makes the hosts unsubscribe what they still drive, which would bring up the fan
    // again if a host had kept it.
    go.SetActive(false);
    Step();
    EXPECT_TRUE(record.With("Fans.").empty());
    // The two wallets account for both calls; without their host nothing is left to unsubscribe.
    EXPECT_EQ(record.With(".Unsubscribe").size(), withControllersHost ? 2u : 0u);
    platform::Destroy(go);
    Step();
    EXPECT_TRUE(Controllers().Controllers().empty());
}

// Runs the test with false and with true, and names each run after the host that does the driving.
INSTANTIATE_TEST_SUITE_P(ControllersHost, DestroyedSceneController, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "DrivenByAControllersHost" : "DrivenByItsHost"; });

// A listed entry that is not a controller (another component, or one destroyed
// before the host woke) is an error naming it and the object; it is left out
// and the listed controllers are driven as usual.
TEST_F(ControllersHostTest, AListedComponentThatIsNotAControllerIsAnErrorNamingIt) {
    const std::string notAController =
        "[SceneControllersHost] The component Tests.Engine.Probe on 'Mixed' is not a controller";
    // Entries are counted from 0: the fan is 0, the probe is 1 and the lost component is 2.
    const std::string destroyed = "[SceneControllersHost] Entry 2 of the controller list on 'Mixed' is empty or destroyed";
    ExpectError(notAController);
    ExpectError(destroyed);
    platform::GameObject& go = Inactive("Mixed");
    auto& fan = go.AddComponent<FanController>();
    auto& probe = platform::testing::AddProbe(go, record, "probe");
    auto& lost = platform::testing::AddProbe(go, record, "lost");
    auto& host = go.AddComponent<framework::SceneControllersHost>();
    host.SetControllerComponents({&fan, &probe, &lost});
    // The component must be gone before the object is activated below, so it is destroyed at once
    // and not left to a later frame.
    platform::DestroyImmediate(lost);
    go.SetActive(true);
    Step(2);
    EXPECT_TRUE(log.Contains(notAController, platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains(destroyed, platform::LogLevel::Error));
    // The two bad entries are skipped without stopping the host, which goes on with the one real
    // controller.
    EXPECT_EQ(host.GetControllers(), (std::vector<framework::IController*>{&fan}));
    EXPECT_EQ(record.With("Mixed."), (Calls{"Mixed.bind", "Mixed.Inject", "Mixed.Subscribe", "Mixed.Initialize",
                                            "Mixed.Update", "Mixed.Update"}));
    EXPECT_TRUE(Controllers().IsRegistered(fan));
}

// A controller with parts: scene components that join it while enabled.
class PanelPart;
// Keeps its parts in a container that calls one function when a part joins and another when it
// leaves, and both write to the record.
class PanelController : public Noted<framework::ModellessController>,
                        public framework::IComponentAggregator<framework::ModuleContainer<PanelPart>> {
    HF_TYPE_BODY(PanelController)
public:
    PanelController()
        : parts_([](PanelPart& part) { Note("part joined " + NameOf(part)); },
                 [](PanelPart& part) { Note("part left " + NameOf(part)); }) {}
    framework::ModuleContainer<PanelPart>& Components() override { return parts_; }
    // Only declared here, because PanelPart is still an incomplete type at this point; the body
    // follows once the part is defined. The callbacks above go through it for the same reason.
    static std::string NameOf(PanelPart& part);

private:
    framework::ModuleContainer<PanelPart> parts_;
};
HF_TYPE(PanelController, "Tests.Framework.PanelController", HF_BASES(framework::ModellessController))

class PanelPart : public framework::ControllerComponent<PanelController, PanelPart> {
    HF_TYPE_BODY(PanelPart)
};
HF_TYPE(PanelPart, "Tests.Framework.PanelPart", HF_BASES(platform::Behaviour))

std::string PanelController::NameOf(PanelPart& part) { return part.Name(); }

TEST_F(ControllersHostTest, ControllerComponentsJoinTheirControllerWhileEnabled) {
    PanelController panel;
    // Must come before the parts are created, since a part looks up its controller as it wakes.
    Controllers().Register(panel);
    auto& left = platform::GameObject::Create("Left").AddComponent<PanelPart>();
    auto& right = platform::GameObject::Create("Right").AddComponent<PanelPart>();
    EXPECT_EQ(left.Controller(), &panel);
    EXPECT_EQ(panel.Components().Modules(), (std::vector<PanelPart*>{&left, &right}));
    left.SetEnabled(false);
    EXPECT_EQ(panel.Components().Modules(), (std::vector<PanelPart*>{&right}));
    panel.Components().RemoveModule(left);  // not there: the callback still runs
    // Two joins are followed by two leaves of the left part: one from disabling it, one from the
    // direct removal. The right part stays in.
    EXPECT_EQ(record.With("part "),
              (Calls{"part joined Left", "part joined Right", "part left Left", "part left Left"}));
    // The controller is a local variable and the registry keeps a plain pointer to it, so it is
    // taken out before it goes out of scope.
    Controllers().Remove(panel);
}

TEST_F(ControllersHostTest, ControllerComponentWithoutItsControllerJoinsNothing) {
    ExpectError("Controller Missing PanelController");
    auto& part = platform::GameObject::Create("Orphan").AddComponent<PanelPart>();
    EXPECT_EQ(part.Controller(), nullptr);
    // Disabling a part that never found its controller must cope with having nothing to leave.
    part.SetEnabled(false);
    EXPECT_TRUE(log.Contains("Controller Missing PanelController", platform::LogLevel::Error));
}

} // namespace
} // namespace frameworktest
