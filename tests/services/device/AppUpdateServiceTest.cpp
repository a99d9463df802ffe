// The in-app update over a scripted store: no update, flexible and immediate
// updates by priority, ForceUpdate, and the wait for the player.

#include <gtest/gtest.h>

#include "platform/device/AppUpdateManager.h"
#include "platform/engine/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "services/device/AppUpdateService.h"
#include "tests/services/device/EngineServicesTestSupport.h"

namespace services::testing {
namespace {

using platform::AppUpdateStatus;
using platform::AppUpdateType;
using platform::UpdateAvailability;

// Drives the in-app update service through whole start-ups, with the store's answers, the
// application's facts, the device clock and the frames all in the test's hands. Each test scripts
// the store, builds the service from a settings entry, calls Initialize and then releases the
// store's info and update answers by hand or lets them come at once. The table test covers the
// choice of flow; the others cover the player's DoUpdate, the timing of the look at the request,
// and a service destroyed in mid-wait. The store outlives a Start, so a test that starts
// repeatedly resets it each time.
std::string UpdateEntry(bool actionRequired, bool force) {
    return std::string(R"({"ServiceTypeName": "Services.Device.AppUpdateService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.AppUpdateSettings", "UsedActionRequired": )") +
           (actionRequired ? "true" : "false") + R"(, "ForceUpdate": )" + (force ? "true" : "false") + "}]}";
}

class AppUpdateServiceTest : public EngineServicesTest {
protected:
    // Keeps a copy of the facts as they stood before the test, from which each case makes its own
    // changed version.
    AppUpdateServiceTest() : info_(platform::Application::info()) {}

    // Frames with the device clock a second further each, until done or a minute passed.
    bool Until(const platform::Task<bool>& task) {
        // The limit of 60 passes turns a wait that would never end into a plain false. The clock
        // moves before the frame, so whatever runs in that frame already sees the new second.
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) {
            platform::DeviceClock::Advance(platform::TimeSpan(0, 0, 1));
            Frame();
        }
        // Asked again after the loop, because the task may finish in the sixtieth frame. A task
        // that is done on entry returns true without any time passing.
        return task.IsCompleted();
    }

    platform::AppInfo info_;
    // Shared with the scope below, so the test can go on scripting answers and reading what was
    // started while the service works with the same object.
    std::shared_ptr<platform::ScriptedAppUpdateManager> store = std::make_shared<platform::ScriptedAppUpdateManager>();
    platform::ScopedAppUpdateManager scoped{store};
    platform::ScopedDeviceClock clock{platform::TimeSpan::Zero(),
                                      platform::DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc)};
};

// Every row runs with UsedActionRequired off, so nobody has to call DoUpdate. The rows pin the
// threshold: priority 2 gives a flexible update, priority 3 an immediate one, and ForceUpdate
// gives an immediate one even at 0.
TEST_F(AppUpdateServiceTest, TheFlowsEndAsTheStoreAnswers) {
    struct Case {
        const char* name;
        bool editor, force;
        UpdateAvailability availability;
        int priority;
        AppUpdateStatus finalStatus;
        // When this is false, type is not compared and its value in the row means nothing.
        bool started;
        AppUpdateType type;
        // One for both flexible rows that start, the cancelled one included, and zero for the
        // immediate ones.
        int completions;
        ServiceState state;
    };
    // The editor row offers an update at priority 5, well above the threshold, so its empty list
    // of started updates can only come from isEditor.
    const Case cases[] = {
        {"editor", true, false, UpdateAvailability::UpdateAvailable, 5, AppUpdateStatus::Installed, false,
         AppUpdateType::Flexible, 0, ServiceState::Success},
        {"no update", false, false, UpdateAvailability::UpdateNotAvailable, 0, AppUpdateStatus::Installed, false,
         AppUpdateType::Flexible, 0, ServiceState::Success},
        {"priority 2 of 3: flexible and installed", false, false, UpdateAvailability::UpdateAvailable, 2,
         AppUpdateStatus::Installed, true, AppUpdateType::Flexible, 1, ServiceState::Success},
        {"priority 3 of 3: immediate", false, false, UpdateAvailability::UpdateAvailable, 3,
         AppUpdateStatus::Installed, true, AppUpdateType::Immediate, 0, ServiceState::Success},
        {"ForceUpdate: immediate at priority 0", false, true, UpdateAvailability::UpdateAvailable, 0,
         AppUpdateStatus::Installed, true, AppUpdateType::Immediate, 0, ServiceState::Success},
        {"developer-triggered update in progress", false, false,
         UpdateAvailability::DeveloperTriggeredUpdateInProgress, 4, AppUpdateStatus::Installed, true,
         AppUpdateType::Immediate, 0, ServiceState::Success},
        {"cancelled by the player", false, false, UpdateAvailability::UpdateAvailable, 1, AppUpdateStatus::Canceled,
         true, AppUpdateType::Flexible, 1, ServiceState::Failed},
    };
    ExpectError("Start Update");
    ExpectError("Complete Update?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy of the saved facts, so the editor flag of the first row does not reach the
        // rows after it.
        platform::AppInfo info = info_;
        info.isEditor = c.editor;
        platform::Application::SetInfo(info);
        // The store is the same object for every row. Without these two resets a row would also
        // count the updates and completions of the rows before it.
        store->started.clear();
        store->completions = 0;
        store->info = {c.availability, c.priority, 1 << 20};
        store->finalStatus = c.finalStatus;
        Start(UpdateEntry(false, c.force));
        auto& service = Get<AppUpdateService>();
        auto init = service.Initialize();
        Frame();
        store->AnswerInfo();
        // Lets the service take the info and start its update, so that AnswerUpdate has a request
        // to answer.
        Frame();
        store->AnswerUpdate();
        ASSERT_TRUE(Until(init));
        EXPECT_EQ(init.Result(), c.state == ServiceState::Success);
        EXPECT_EQ(service.State(), c.state);
        // Stops the test on a mismatch, which keeps the index 0 below within the list.
        ASSERT_EQ(store->started.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(store->started[0].type, c.type);
            EXPECT_FALSE(store->started[0].allowAssetPackDeletion);
            EXPECT_TRUE(log.Contains(std::string("Start Update ") + (c.type == AppUpdateType::Flexible ? "Flexible" : "Immediate") + " False"));
        }
        EXPECT_EQ(store->completions, c.completions);
    }
}

TEST_F(AppUpdateServiceTest, WithActionRequiredTheStartWaitsForThePlayer) {
    ExpectError("Start Update");
    ExpectError("Complete Update?");
    // The store holds nothing back here, so the player is the only one the start can be waiting
    // for.
    store->answerAtOnce = true;
    store->info = {UpdateAvailability::UpdateAvailable, 1, 3 << 20};
    Start(UpdateEntry(true, false));
    auto& service = Get<AppUpdateService>();
    std::vector<AppUpdateInfoHolder> seen;
    // Added before Initialize, so the handler is called twice in all: on being added, with an
    // empty holder, and again when the store's info arrives.
    auto connection = service.AddOnAppUpdateInfo([&](const AppUpdateInfoHolder& h) { seen.push_back(h); });
    ASSERT_EQ(seen.size(), 1u) << "a handler hears the current answer at once";
    EXPECT_FALSE(seen[0].has_value());

    auto init = service.Initialize();
    // Until has moved the clock a full minute by now, so a wait that gave up sooner would show as
    // completed. The same task is finished later by DoUpdate.
    EXPECT_FALSE(Until(init)) << "nobody started the update";
    EXPECT_EQ(service.State(), ServiceState::Null);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1]->totalBytesToDownload, 3 << 20);
    EXPECT_TRUE(store->started.empty());

    service.DoUpdate();
    ASSERT_TRUE(Until(init));
    EXPECT_TRUE(init.Result());
    EXPECT_EQ(service.State(), ServiceState::Success);
    EXPECT_EQ(store->started.size(), 1u);
}

TEST_F(AppUpdateServiceTest, TheUpdateRequestIsLookedAtEveryFiveSeconds) {
    ExpectError("Start Update");
    ExpectError("Complete Update?");
    store->info = {UpdateAvailability::UpdateAvailable, 5, 0};
    store->answerAtOnce = false;
    Start(UpdateEntry(false, false));
    auto& service = Get<AppUpdateService>();
    auto init = service.Initialize();
    store->AnswerInfo();
    Frame();
    ASSERT_EQ(store->started.size(), 1u);
    store->AnswerUpdate();
    platform::DeviceClock::Advance(platform::TimeSpan(0, 0, 4));
    // Three frames at an unchanged clock: it is the elapsed time, not the number of frames, that
    // brings the next look. The update was answered before the clock moved, so 4 seconds leave it
    // unseen and 4 + 1 = 5 end the start.
    Frames(3);
    EXPECT_FALSE(init.IsCompleted()) << "four seconds: not looked at yet";
    platform::DeviceClock::Advance(platform::TimeSpan(0, 0, 1));
    Frame();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
}

TEST_F(AppUpdateServiceTest, AServiceGoneWhileWaitingIsNotReached) {
    store->info = {UpdateAvailability::UpdateAvailable, 1, 0};
    Start(UpdateEntry(true, false));
    auto init = Get<AppUpdateService>().Initialize();
    Frame();
    // The info request is still open at this point. The task and the store belong to the test and
    // outlive the service.
    manager_.reset();  // the services and their manager go
    store->AnswerInfo();
    Frames(3);
    // The late answer must end the task without reaching the destroyed service. Which result it
    // ends with is left open.
    EXPECT_TRUE(init.IsCompleted());
}

}  // namespace
}  // namespace services::testing
