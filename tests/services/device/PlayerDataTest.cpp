// The player's number and names: the display-name rule over the stored keys,
// the profile the player-data service shares, and a profile handed over on a
// provider's own thread.

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Random.h"
#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/PlayerDataService.h"
#include "services/device/PlayerNameComponent.h"
#include "tests/services/device/EngineServicesTestSupport.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

namespace prefs = platform::PlayerPrefs;

constexpr const char* kPlayerDataEntry = R"({"ServiceTypeName": "Services.Device.PlayerDataService, Services"})";

// A random source that always draws the same raw value.
class FixedDraw : public platform::RandomSource {
public:
    explicit FixedDraw(std::uint32_t raw) : raw_(raw) {}
    std::uint32_t NextUInt32() override { return raw_; }

private:
    std::uint32_t raw_;
};

// The stored keys and the current profile are shared by the whole process, so they are cleared
// before each test builds anything. The destructor resets the profile again, so that none is left
// for a later test of another fixture.
class PlayerDataTest : public EngineServicesTest {
protected:
    PlayerDataTest() {
        prefs::DeleteAll();
        PlayerDataService::ResetCurrent();
    }
    ~PlayerDataTest() override { PlayerDataService::ResetCurrent(); }

    // The component is enabled as soon as it is added and applies the current profile at once, so
    // keys and profile must be in their starting state before this call. The game object owns the
    // component, and the reference ends with it.
    PlayerNameComponent& MakeComponent() {
        auto& object = platform::GameObject::Create("PlayerName");
        return object.AddComponent<PlayerNameComponent>();
    }
};

TEST_F(PlayerDataTest, TheDisplayNameFollowsTheStoredNames) {
    struct Case {
        const char* name;
        // Runs after the component is enabled and the listener is connected, so every name change
        // made here can be heard.
        std::function<void(PlayerNameComponent&)> steps;
        const char* expected;  // "#" stands for the six-digit number
        bool customKept;
    };
    // With a drawn number of 123456, "Ann_#" means Ann_123456, while a profile's name such as
    // "Rook" is shown without a number.
    const Case cases[] = {
        {"first start", [](PlayerNameComponent&) {}, "Survivor_#", false},
        {"a typed name", [](PlayerNameComponent& c) { c.ChangeName("Ann"); }, "Ann_#", true},
        {"an empty name forgets the typed one",
         [](PlayerNameComponent& c) {
             c.ChangeName("Ann");
             c.ChangeName("");
         },
         "Survivor_#", false},
        {"the profile's name without a typed one",
         [](PlayerNameComponent& c) { c.OnPlayerChanged(std::make_shared<PlayerProfile>("Rook")); }, "Rook", false},
        {"an empty name falls back to the profile's name",
         [](PlayerNameComponent& c) {
             // The profile comes first and is then covered by a typed name. Clearing that name
             // must bring back "Rook" and not the default, which shows that typing a name does not
             // overwrite the profile's.
             c.OnPlayerChanged(std::make_shared<PlayerProfile>("Rook"));
             c.ChangeName("Ann");
             c.ChangeName("");
         },
         "Rook", false},
        {"a typed name wins over the profile's", [](PlayerNameComponent& c) {
             c.OnPlayerChanged(std::make_shared<PlayerProfile>("Rook"));
             c.ChangeName("Ann");
         },
         "Ann_#", true},
        {"no profile changes nothing", [](PlayerNameComponent& c) { c.OnPlayerChanged(nullptr); }, "Survivor_#",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets come before MakeComponent, because enabling already reads the profile and
        // writes the name key. Without them a case would start from the typed name of the one
        // before.
        prefs::DeleteAll();
        PlayerDataService::ResetCurrent();
        auto& component = MakeComponent();
        std::vector<std::string> heard;
        auto connection = component.AddOnNameChanged([&](const std::string& name) { heard.push_back(name); });
        c.steps(component);
        const std::string id = PlayerNameComponent::GetPlayerId();
        EXPECT_TRUE(std::regex_match(id, std::regex("[1-9][0-9]{5}"))) << id;
        std::string expected = c.expected;
        // Only the cases with a "#" are changed; "Rook" is compared as it stands.
        if (auto at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, id);
        EXPECT_EQ(component.DisplayName(), expected);
        EXPECT_EQ(PlayerNameComponent::HasCustomName(), c.customKept);
        // A case may announce nothing, so an empty list is accepted. When there were
        // announcements, the last one must agree with the name now shown.
        if (!heard.empty()) {
            EXPECT_EQ(heard.back(), expected);
        }
        EXPECT_EQ(PlayerNameComponent::GetPlayerId(), id);  // drawn once
        // Ends this case's component at once, so that it does not live on, still enabled, while
        // the next case clears the keys and the profile.
        platform::DestroyImmediate(component.GetGameObject());
    }
}

TEST_F(PlayerDataTest, TheNumberIsSixDigitsAndNever999999AndLeavesTheGamesSequenceAlone) {
    struct Case {
        std::uint32_t raw;
        const char* expected;
    };
    // The two ends of the raw range must land on the two ends of the number range, 100000 and
    // 999998. The draw is therefore scaled and not reduced by a remainder: 4294967295 % 899999 is
    // 172067, which would give 272067.
    for (const Case& c : {Case{0u, "100000"}, Case{0xFFFFFFFFu, "999998"}}) {
        SCOPED_TRACE(c.expected);
        FixedDraw source(c.raw);
        // The source lives on the stack of this round, so it is taken out again below before it
        // goes out of scope.
        PlayerNameComponent::SetIdSource(&source);
        // Draws a new number even when one is stored: the second round reads 999998 although the
        // first left 100000 under the same key.
        PlayerNameComponent::GeneratePlayerId();
        PlayerNameComponent::SetIdSource(nullptr);
        EXPECT_EQ(prefs::GetString(PlayerNameComponent::kPlayerIdKey), c.expected);
    }
    // Drawing a number does not move the game's shared sequence.
    platform::Random::InitState(7);
    // The first value after seed 7 is the reference. The same seed is set again and a number drawn
    // in between; had that draw used the shared sequence, the comparison below would see the
    // second value. Exact float equality is right here, as the same computation is repeated.
    const float expected = platform::Random::Value();
    platform::Random::InitState(7);
    PlayerNameComponent::GeneratePlayerId();
    EXPECT_EQ(platform::Random::Value(), expected);
}

TEST_F(PlayerDataTest, EnablingTheComponentStoresTheProfileNameForLater) {
    auto& component = MakeComponent();  // enabled: applies the first start's profile
    const std::string first = "Survivor_" + PlayerNameComponent::GetPlayerId();
    // No profile has been set, so the service supplies one named after the default rule, and
    // enabling the component stores that full name, number included.
    EXPECT_EQ(PlayerDataService::Current()->DisplayName(), first);
    EXPECT_EQ(prefs::GetString(PlayerNameComponent::kPlayerNameKey), first);

    // A later announced profile reaches the enabled component, and no disabled one.
    PlayerDataService service;
    // The service is built by hand and never linked to the component. The announcement still
    // arrives, because listeners belong to the class and not to one service.
    service.SetPlayer(std::make_shared<PlayerProfile>("Rook"));
    EXPECT_EQ(component.DisplayName(), "Rook");
    component.SetEnabled(false);
    service.SetPlayer(std::make_shared<PlayerProfile>("Wren"));
    // The stored key shows that the disabled component did not hear "Wren": it still holds the
    // last name applied while enabled.
    EXPECT_EQ(prefs::GetString(PlayerNameComponent::kPlayerNameKey), "Rook");
}

// The current profile is static and outlives the service that set it, so it is reset on both sides
// of each test.
class PlayerDataServiceTest : public GateTest {
protected:
    PlayerDataServiceTest() { PlayerDataService::ResetCurrent(); }
    ~PlayerDataServiceTest() override { PlayerDataService::ResetCurrent(); }
};

// Answers from its own thread, as a platform's profile lookup would.
class ThreadedProvider : public PlayerDataProvider {
public:
    // The join means the callback has already run on the other thread when Initialize returns. The
    // main thread is blocked meanwhile, so a callback that waited for a main-thread frame would
    // hang here.
    void Initialize(Callback callback) override {
        std::thread([callback] { callback(std::make_shared<PlayerProfile>("Rook")); }).join();
    }
};

TEST_F(PlayerDataServiceTest, InitializeAnswersTrueSignedOutAndWithoutAManager) {
    struct Case {
        const char* name;
        std::string entries;
        bool missed;
    };
    const Case cases[] = {
        {"signed out", AuthenticationEntry("AltStore") + "," + kPlayerDataEntry, false},
        {"no authentication manager", kPlayerDataEntry, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Announced before Start, because the message is logged while the services are built; the
        // count below is checked before Initialize is called.
        if (c.missed) ExpectError("AuthenticationService Missed!");
        Start(c.entries);
        auto& service = Get<PlayerDataService>();
        EXPECT_EQ(CountLog("AuthenticationService Missed!"), c.missed ? 1 : 0);
        auto init = service.Initialize();
        // No frame has run since the call, so with nobody signed in the service must finish at
        // once. A missing manager costs a logged error but not the start-up: the result is still
        // true.
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_TRUE(init.Result());
        EXPECT_EQ(service.State(), ServiceState::Success);
        EXPECT_EQ(PlayerDataService::Current()->DisplayName(), "Survivor_" + PlayerNameComponent::GetPlayerId());
    }
}

TEST_F(PlayerDataServiceTest, AProfileFromTheProvidersThreadArrivesOnTheMainThread) {
    Start(AuthenticationEntry("AltStore") + "," + kPlayerDataEntry);
    // Marks the player as signed in. Otherwise Initialize would finish at once with the default
    // name, as in the signed-out case above.
    Get<AuthenticationManagerService>().Behaviour()->SetIsAuthorized(true);
    auto& service = Get<PlayerDataService>();
    service.SetProvider(std::make_shared<ThreadedProvider>());
    std::vector<std::string> heard;
    bool onMainThread = true;
    auto connection = PlayerDataService::AddOnPlayerChanged([&](const std::shared_ptr<PlayerProfile>& profile) {
        // The flag can only fall, so a single call on a wrong thread stays visible after later
        // correct ones.
        onMainThread = onMainThread && platform::MainThreadDispatcher::IsMainThread();
        heard.push_back(profile->DisplayName());
    });
    auto init = service.Initialize();
    ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
    EXPECT_TRUE(init.Result());
    // The whole list is compared, so a second announcement of the same profile would fail too.
    EXPECT_EQ(heard, std::vector<std::string>{"Rook"});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(PlayerDataService::Current()->DisplayName(), "Rook");
    EXPECT_EQ(service.State(), ServiceState::Success);
}

TEST_F(PlayerDataServiceTest, TheDeviceProviderNeverAnswersAndAServiceGoneFirstIsNotReached) {
    Start(AuthenticationEntry("AltStore") + "," + kPlayerDataEntry);
    Get<AuthenticationManagerService>().Behaviour()->SetIsAuthorized(true);
    auto provider = std::make_shared<DevicePlayerDataProvider>();
    Get<PlayerDataService>().SetProvider(provider);
    auto init = Get<PlayerDataService>().Initialize();
    // The provider gives no answer, yet the start-up must still end within the frames allowed,
    // with the default profile in place.
    ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
    EXPECT_EQ(PlayerDataService::Current()->DisplayName(), "Survivor_" + PlayerNameComponent::GetPlayerId());

    // The provider outlives the service; a profile it learns later goes nowhere.
    manager_.reset();
    // The test's own pointer keeps the provider alive after the manager and its services are
    // destroyed. Whatever callback it still holds must cope with that.
    provider->SetProfile(std::make_shared<PlayerProfile>("Late"));
    // Gives a hand-over queued for the main thread the chance to run before the name is checked.
    Frames(2);
    EXPECT_NE(PlayerDataService::Current()->DisplayName(), "Late");
}

}  // namespace
}  // namespace services::testing
