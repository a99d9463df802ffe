// The player's sign-in choice: it holds the start until a choice exists,
// stores the choice on every change, hears its behaviour once however often
// it is retried, and without a behaviour for the provider plays as a guest.

#include <chrono>
#include <string>
#include <vector>

#include "platform/runtime/MainThreadDispatcher.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/DummyAuthenticationBehaviour.h"
#include "services/device/ProviderAuthenticationBehaviours.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

// Takes the sign-in manager through first starts, retries and restarts over one in-memory
// preferences store, so what one manager saves is what the next one reads. A test builds the
// manager from a settings entry, calls Initialize, plays the player through SetIncognito and steps
// frames until the held task ends. The dummy-behaviour tests also put the dispatcher on
// dispatchNow, so that a ten-second sign-in passes in a few calls.
platform::MainThreadDispatcher::Clock::time_point dispatchNow{};
// A plain function, because the dispatcher is given its address; that is why the time lives in a
// file-level variable. No test sets the time back, so only differences between two moments mean
// anything.
platform::MainThreadDispatcher::Clock::time_point DispatchNow() { return dispatchNow; }

class AuthenticationManagerServiceTest : public GateTest {
protected:
    // Writes the record in the same form the manager saves, a number under "state", as if an
    // earlier run had made the choice. The tests call it before Start, so that the new manager
    // finds it.
    void Store(AuthenticationState state) {
        platform::PlayerPrefs::SetString(AuthenticationData::kKey,
                                         "{\"state\":" + std::to_string(static_cast<int>(state)) + "}");
    }
    std::string StoredChoice() { return Stored(AuthenticationData::kKey); }
};

TEST_F(AuthenticationManagerServiceTest, AFreshAltStoreWaitsForTheChoice) {
    struct Case {
        const char* name;
        // Passed to SetIncognito: true plays as a guest, false tries to sign in.
        bool guest;
        bool result;
        ServiceState state;
        AuthenticationState data;
    };
    const Case cases[] = {
        {"guest", true, true, ServiceState::Success, AuthenticationState::Incognito},
        {"sign in: the store answers unauthorized", false, false, ServiceState::Failed, AuthenticationState::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows use the same store. Without this the second row would find the Incognito saved
        // by the first and would not wait for a choice.
        platform::PlayerPrefs::DeleteAll();
        Start(AuthenticationEntry("AltStore"));
        auto& manager = Get<AuthenticationManagerService>();
        ASSERT_NE(dynamic_cast<AltStoreAuthenticationBehaviour*>(manager.Behaviour()), nullptr);
        auto init = manager.Initialize();
        // Frames alone must not end the wait; the call to SetIncognito below does.
        Frames(3);
        EXPECT_FALSE(init.IsCompleted());
        EXPECT_EQ(manager.State(), ServiceState::Initialization);
        manager.SetIncognito(c.guest);
        Frame();
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(init.Result(), c.result);
        EXPECT_EQ(manager.State(), c.state);
        EXPECT_EQ(manager.Data().state, c.data);
        // A failed sign-in is saved as well: the record then exists and holds None.
        EXPECT_EQ(StoredChoice(), "{\"state\":" + std::to_string(static_cast<int>(c.data)) + "}");
    }
}

TEST_F(AuthenticationManagerServiceTest, StoredChoicesAtTheNextStart) {
    Store(AuthenticationState::Incognito);
    Start(AuthenticationEntry("AltStore"));
    auto guest = Get<AuthenticationManagerService>().Initialize();
    // No frame is stepped before this check, so a stored guest choice has to be answered within
    // the Initialize call.
    ASSERT_TRUE(guest.IsCompleted());
    EXPECT_TRUE(guest.Result());

    // A stub never reports: the state stays as it was and the start goes on.
    Store(AuthenticationState::Authorized);
    Start(AuthenticationEntry("PlatformPack"));
    auto& stub = Get<AuthenticationManagerService>();
    ASSERT_NE(dynamic_cast<PlatformPackAuthenticationBehaviour*>(stub.Behaviour()), nullptr);
    auto init = stub.Initialize();
    Frame();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.Result());
    EXPECT_EQ(stub.State(), ServiceState::Null);
    stub.SignIn();  // already authorized: nothing
    EXPECT_FALSE(stub.IsConnecting());
}

TEST_F(AuthenticationManagerServiceTest, RetriesHearTheBehaviourOnce) {
    Start(AuthenticationEntry("AltStore"));
    auto& manager = Get<AuthenticationManagerService>();
    int heard = 0;
    auto connection = manager.AddOnAuthorizationChanged([&](bool) { ++heard; });
    // A failed sign-in leaves no choice behind, so each round waits again and needs its own
    // SetIncognito. If every Initialize added another listener to the behaviour, the rounds would
    // hear 1, 2 and 3 events, and the counter would read 1, 3, 6 instead of 1, 2, 3.
    for (int round = 1; round <= 3; ++round) {
        auto init = manager.Initialize();
        manager.SetIncognito(false);
        Frame();
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_FALSE(init.Result());
        EXPECT_EQ(heard, round) << "one event per sign-in, not one per past retry";
    }
}

TEST_F(AuthenticationManagerServiceTest, WithoutABehaviourThePlayerIsAGuest) {
    ExpectError("No sign-in behaviour serves the provider GameServices");
    Start(AuthenticationEntry("GameServices"));
    auto& manager = Get<AuthenticationManagerService>();
    EXPECT_EQ(manager.Behaviour(), nullptr);
    EXPECT_TRUE(manager.Initialize().Result());
    // Initialized a second time on purpose: the answer stays the same, and the count below shows
    // that the error is not logged again.
    EXPECT_TRUE(manager.Initialize().Result());
    EXPECT_EQ(manager.State(), ServiceState::Success);
    EXPECT_EQ(manager.Data().state, AuthenticationState::Incognito);
    EXPECT_EQ(CountLog("No sign-in behaviour"), 1);
    EXPECT_FALSE(manager.IsAuthorized());
    // There is no behaviour to pass these calls to; they only have to return.
    manager.SignIn();
    manager.SignOut();
}

TEST_F(AuthenticationManagerServiceTest, WithoutAWindowGuestForThatRunOnly) {
    // Laid over the fixture's window_, which says that the player can be asked.
    platform::ScopedPromptAvailability noWindow(false);
    Start(AuthenticationEntry("AltStore"));
    EXPECT_TRUE(Get<AuthenticationManagerService>().Initialize().Result());
    // The guest choice is not saved, so a later start with a window still waits for the player's
    // own answer.
    EXPECT_EQ(StoredChoice(), "<none>");

    Start(AuthenticationEntry("AltStore", ""));
    auto held = Get<AuthenticationManagerService>().Initialize();
    Frames(5);
    EXPECT_FALSE(held.IsCompleted());
    // Five frames have passed in the wait, yet the notice appears once and not once per frame.
    EXPECT_EQ(CountLog("[AuthenticationManagerService] The start-up waits for the player's sign-in choice"), 1);
}

TEST_F(AuthenticationManagerServiceTest, AnUnreadableRecordIsKeptAside) {
    // This is well-formed JSON, but 7 is not accepted as a state. The manager falls back to None
    // and keeps the text, unchanged, under the key with "_Unreadable" added.
    platform::PlayerPrefs::SetString(AuthenticationData::kKey, R"({"state": 7})");
    Start(AuthenticationEntry("AltStore"));
    EXPECT_EQ(Get<AuthenticationManagerService>().Data().state, AuthenticationState::None);
    EXPECT_EQ(Stored(std::string(AuthenticationData::kKey) + "_Unreadable"), R"({"state": 7})");
}

// Puts the dispatcher on the test's clock for the life of the fixture. The destructor passes
// nullptr, so that tests after this one do not run on dispatchNow.
class DummyAuthenticationTest : public AuthenticationManagerServiceTest {
protected:
    DummyAuthenticationTest() { platform::MainThreadDispatcher::SetClock(&DispatchNow); }
    ~DummyAuthenticationTest() override { platform::MainThreadDispatcher::SetClock(nullptr); }
    // Moves the time first and then steps a single frame, so work that falls due at the new time
    // can run in it. A jump of several seconds is still only one frame.
    void Advance(int milliseconds) {
        dispatchNow += std::chrono::milliseconds(milliseconds);
        Frame();
    }
};

TEST_F(DummyAuthenticationTest, SignInTakesTenSecondsAndDisconnectEndsIt) {
    struct Case {
        const char* name;
        bool disconnectAt5s;
        // The order is part of the check: a finished sign-in reports the end of connecting before
        // the authorization, while Disconnect reports the lost authorization first.
        std::vector<std::string> events;
        bool authorized;
    };
    const Case cases[] = {
        {"ten seconds", false, {"connecting true", "connecting false", "authorized true"}, true},
        {"ended by Disconnect", true, {"connecting true", "authorized false", "connecting false"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::DeleteAll();
        // With Authorized on record, Initialize begins to connect by itself instead of waiting for
        // a choice.
        Store(AuthenticationState::Authorized);
        Start(AuthenticationEntry("AltStore"));
        auto& manager = Get<AuthenticationManagerService>();
        // Takes the place of the behaviour that the entry selected, and has to do so before
        // Initialize starts connecting.
        manager.SetBehaviour(std::make_unique<DummyAuthenticationBehaviour>());
        std::vector<std::string> events;
        // Both handlers are added before Initialize, since later ones could miss the first
        // "connecting true".
        auto a = manager.AddOnAuthorizationChanged(
            [&](bool v) { events.push_back(std::string("authorized ") + (v ? "true" : "false")); });
        auto b = manager.AddOnConnectingChanged(
            [&](bool v) { events.push_back(std::string("connecting ") + (v ? "true" : "false")); });
        auto init = manager.Initialize();
        EXPECT_TRUE(manager.IsConnecting());
        manager.SignOut();  // while connecting: nothing
        EXPECT_EQ(manager.Data().state, AuthenticationState::Authorized);
        Advance(5000);
        if (c.disconnectAt5s) manager.Behaviour()->Disconnect();
        // 5000 + 4999 = 9999 milliseconds, one short of the ten seconds; the Advance(1) below
        // completes them.
        Advance(4999);
        if (!c.disconnectAt5s) {
            EXPECT_TRUE(manager.IsConnecting()) << "not before ten seconds";
        }
        Advance(1);
        // Ten seconds more, so that a sign-in still running after Disconnect would have the time
        // to add an event and spoil the list.
        Advance(10000);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(manager.IsAuthorized(), c.authorized);
        EXPECT_FALSE(manager.IsConnecting());
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(init.Result(), c.authorized);
    }
}

// Uses the behaviour alone, without a manager. It is destroyed one second into the sign-in, and
// the 20 seconds that follow, twice the sign-in's length, give a loop left behind every chance to
// report.
TEST_F(DummyAuthenticationTest, ABehaviourDestroyedWhileSigningInStopsItsLoop) {
    auto dummy = std::make_unique<DummyAuthenticationBehaviour>();
    int heard = 0;
    auto connection = dummy->OnAuthorizationChanged().Connect([&](bool) { ++heard; });
    dummy->Connect();
    Advance(1000);
    dummy.reset();
    Advance(20000);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace services::testing
