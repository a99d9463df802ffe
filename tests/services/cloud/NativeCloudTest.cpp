// The key-value cloud, which stores nothing on this platform: its service
// says so once and ends Failed, its behaviours keep nothing and never call a
// load back, and the two scene controllers over it stay quiet without it.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "services/cloud/CloudLoadButton.h"
#include "services/cloud/CloudServicesManager.h"
#include "services/cloud/CloudStateEventRelay.h"
#include "services/cloud/NativeCloudBehaviours.h"
#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/AuthenticationManagerService.h"
#include "tests/services/device/EngineServicesTestSupport.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

// The first two tests call the cloud service and its behaviours directly; the last goes through
// scene components, where a button click becomes one load per key and a behaviour's state change
// is passed on to listeners. A recording behaviour handed to the service shows what got that far.
// The service owns it from then on, so the tests keep a raw pointer to look at it, and delete it
// themselves where it was not handed over.
constexpr const char* kCloudEntry = R"({"ServiceTypeName": "Services.Cloud.CloudServicesManager, Services"})";

// Records what reaches it, and can raise its state change.
class RecordingCloudBehaviour : public NativeCloudBehaviourBase {
public:
    std::vector<std::string> loads;
    bool IsBusy() override { return false; }
    bool IsConnected() const override { return true; }
    void SaveData(const std::string&, const std::string&) override {}
    void SaveData(const std::string&, std::int32_t) override {}
    void SaveData(const std::string&, const std::vector<std::uint8_t>&) override {}
    // The callback is dropped: the tests look at which keys arrive and in what order, not at an
    // answer.
    void LoadData(const std::string& key, std::function<void(const CloudEntry&)>) override { loads.push_back(key); }
    void Raise(bool connected) { onStateChanged_.Invoke(connected); }
};

class NativeCloudTest : public GateTest {
protected:
    AuthenticationManagerService& Authorized(bool authorized) {
        auto& manager = Get<AuthenticationManagerService>();
        manager.Behaviour()->SetIsAuthorized(authorized);
        return manager;
    }
};

TEST_F(NativeCloudTest, TheServiceSaysOnceThatNoCloudExistsAndEndsFailed) {
    struct Case {
        const char* name;
        bool authorized;
        bool behaviour;
        ServiceState state;
    };
    // Success needs both a behaviour and a signed-in player; either one alone ends Failed.
    const Case cases[] = {
        {"shipped: no behaviour, signed in", true, false, ServiceState::Failed},
        {"a behaviour, signed out", false, true, ServiceState::Failed},
        {"a behaviour, signed in", true, true, ServiceState::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(CloudServicesManager::kNoCloud);
        // The log keeps the lines of earlier rows, so the count is compared with the one before
        // this Start: exactly one more, said during start-up and before a behaviour is set.
        const int said = CountLog(CloudServicesManager::kNoCloud);
        Start(AuthenticationEntry("AltStore") + "," + kCloudEntry);
        EXPECT_EQ(CountLog(CloudServicesManager::kNoCloud), said + 1);
        Authorized(c.authorized);
        auto& cloud = Get<CloudServicesManager>();
        auto* recording = new RecordingCloudBehaviour;
        // Set before Initialize, which decides the state anew. From here the service owns the
        // object; in the row without a behaviour the test still does.
        if (c.behaviour) cloud.SetBehaviour(std::unique_ptr<INativeCloudBehaviour>(recording));
        auto init = cloud.Initialize();
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(init.Result(), c.state == ServiceState::Success);
        EXPECT_EQ(cloud.State(), c.state);
        // A load is passed on only after a successful start: signed out, the behaviour is there
        // but gets no key. Without a behaviour the call must simply return.
        cloud.LoadData("slot", [](const CloudEntry&) {});
        if (c.behaviour)
            EXPECT_EQ(recording->loads.size(), c.state == ServiceState::Success ? 1u : 0u);
        else
            delete recording;
    }
}

TEST_F(NativeCloudTest, TheBehavioursKeepNothingAndNeverCallALoadBack) {
    Start(AuthenticationEntry("AltStore"));
    auto& manager = Authorized(false);
    AndroidCloudBehaviour android(&manager);
    DummyCloudBehaviour dummy;
    ManualFrameClock clock;
    TimeoutCloudBehaviour timeout(&clock);
    const std::vector<std::pair<const char*, INativeCloudBehaviour*>> all = {
        {"android", &android}, {"dummy", &dummy}, {"timeout", &timeout}};
    for (const auto& [name, behaviour] : all) {
        SCOPED_TRACE(name);
        bool called = false;
        behaviour->SaveData("text", std::string("abc"));
        behaviour->SaveData("number", std::int32_t{7});
        behaviour->SaveData("bytes", std::vector<std::uint8_t>{1, 2});
        behaviour->LoadData("text", [&](const CloudEntry&) { called = true; });
        // Ten manual seconds pass after the load, so a behaviour that still counted itself busy by
        // then would show.
        clock.realtime += 10.0;
        EXPECT_FALSE(behaviour->IsBusy());
        EXPECT_FALSE(called);
    }
    // Signed out, each save through the store's behaviour warns once.
    EXPECT_EQ(CountLog(AndroidCloudBehaviour::kNotConnected), 3);
    EXPECT_FALSE(android.IsConnected());
    manager.Behaviour()->SetIsAuthorized(true);
    android.SaveData("bytes", std::vector<std::uint8_t>{1});
    EXPECT_EQ(CountLog(AndroidCloudBehaviour::kNotConnected), 3);
    EXPECT_TRUE(android.IsSignedIn());
    // Text becomes its bytes with no terminator, here two. For a number only the width of four
    // bytes is checked, not their order.
    EXPECT_EQ(NativeCloudBehaviourBase::Encode(std::string("hi")), (std::vector<std::uint8_t>{'h', 'i'}));
    EXPECT_EQ(NativeCloudBehaviourBase::Encode(std::int32_t{1}).size(), 4u);
}

class NativeCloudSceneTest : public EngineServicesTest {};

TEST_F(NativeCloudSceneTest, TheSceneControllersStayQuietWithoutTheServiceOrItsBehaviour) {
    ExpectError(CloudServicesManager::kNoCloud);
    Start(AuthenticationEntry("AltStore") + "," + kCloudEntry);
    Get<AuthenticationManagerService>().Behaviour()->SetIsAuthorized(true);
    auto& cloud = Get<CloudServicesManager>();

    auto& object = platform::GameObject::Create("CloudBridge");
    auto& button = object.AddComponent<platform::Button>();
    auto& relay = object.AddComponent<CloudStateEventRelay>();
    auto& load = object.AddComponent<CloudLoadButton>();
    load.button = &button;
    std::vector<bool> relayed;
    relay.onStateChanged.AddListener(std::function<void(bool)>([&](bool v) { relayed.push_back(v); }));

    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool service;
        bool behaviour;
        std::vector<std::string> loads;
        std::vector<bool> relayed;
    };
    // The order of the rows matters: an injected service is not taken out again, so the row
    // without one has to come first.
    const Case cases[] = {
        {"before the service", {"a", "b"}, false, false, {}, {}},
        {"a service without a behaviour", {"a"}, true, false, {}, {}},
        {"an empty key list", {}, true, true, {}, {true}},
        {"two keys in order", {"a", "b"}, true, true, {"a", "b"}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* recording = new RecordingCloudBehaviour;
        // A new behaviour takes the place of the last row's, so each raw pointer is used only
        // within its own row.
        cloud.SetBehaviour(c.behaviour ? std::unique_ptr<INativeCloudBehaviour>(recording) : nullptr);
        if (!c.behaviour) delete recording;
        if (c.service) {
            relay.Inject(&cloud);
            load.Inject(&cloud);
        }
        load.keys = c.keys;
        relay.Subscribe();
        load.Subscribe();
        // Cleared after subscribing, so a state passed on during Subscribe would not count towards
        // the expected list.
        relayed.clear();
        button.onClick.Invoke();
        if (c.behaviour) {
            recording->Raise(true);
            EXPECT_EQ(recording->loads, c.loads);
        }
        EXPECT_EQ(relayed, c.relayed);
        relay.Unsubscribe();
        load.Unsubscribe();
        if (c.behaviour) {
            recording->Raise(false);  // unsubscribed: not relayed
            EXPECT_EQ(relayed, c.relayed);
        }
        // A click after Unsubscribe must load nothing more: a button still listened to would turn
        // a, b into a, b, a, b.
        button.onClick.Invoke();
        if (c.behaviour) {
            EXPECT_EQ(recording->loads, c.loads);
        }
    }
    // The last recording behaviour is let go here, while the scene objects and the test's locals
    // still exist.
    cloud.SetBehaviour(nullptr);
}

}  // namespace
}  // namespace services::testing
