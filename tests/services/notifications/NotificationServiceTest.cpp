// The notification service over its back ends: no back end, the dummy, the
// channel defaults, and the device back end over the desktop centre (channel
// change detection, restarts through the state file, rescheduling).

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/device/LocalNotificationCentre.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"
#include "services/notifications/AndroidNotificationsBehaviour.h"
#include "services/notifications/DummyNotificationService.h"
#include "services/notifications/NotificationChannelConfig.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/NotificationServiceSettings.h"
#include "services/notifications/NotificationVibration.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

using platform::DateTime;
using platform::LocalNotificationCentre;
using platform::TimeSpan;

// Counts what reaches the device.
class CountingCentre : public LocalNotificationCentre {
public:
    using LocalNotificationCentre::LocalNotificationCentre;
    // Counts the call and passes it on, so the centre behaves as usual. The counters are set after
    // the base constructor has run, so whatever it reads from a state file is not counted.
    void RegisterChannel(const std::string& id, const platform::NotificationChannelDescription& c) override {
        ++registered;
        LocalNotificationCentre::RegisterChannel(id, c);
    }
    void DeleteChannel(const std::string& id) override {
        ++deleted;
        LocalNotificationCentre::DeleteChannel(id);
    }
    int registered = 0;
    int deleted = 0;
};

// Makes a notification with just a title and a fire time; the other fields keep their defaults.
NotificationParams At(DateTime fire, std::string title = "t") {
    NotificationParams params;
    params.title = std::move(title);
    params.fireTime = fire;
    return params;
}

// Checks that a start finished without waiting for a frame. ASSERT_TRUE needs a function returning
// void, which is why Make, returning a pointer, calls this one. A failure here leaves only this
// function, not the caller.
template <class T>
void RunStart(platform::Task<T> task) {
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

// Builds the settings entry as JSON text. The id is pasted in without escaping, so it must hold no
// quotes or backslashes.
std::string NotificationEntry(const std::string& platformId) {
    return R"({"ServiceTypeName": "Services.Notifications.NotificationService, Services", "ConcreteSettings": [
        {"$type": "Services.Notifications.NotificationServiceSettings", "Platform": ")" + platformId + "\"}]}";
}

class NotificationServiceTest : public GateTest {};

// Without a back end Schedule answers -1 while Create throws. Initialize does not throw: its task
// completes at once with false and the state becomes Failed. The table then checks that the
// settings check reports the cause.
TEST_F(NotificationServiceTest, WithoutABackEndScheduleAnswersMinusOneAndTheStartFails) {
    NotificationService service;
    EXPECT_EQ(service.Schedule("reminders", At(DateTime::Now())), -1);
    EXPECT_THROW(service.Create("reminders", NotificationChannelConfig("r").ToParams()),
                 platform::InvalidOperationError);
    ExpectError("No notification back end");
    auto start = service.Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result());
    EXPECT_EQ(service.State(), ServiceState::Failed);

    // An entry without settings, or naming a back end this build has not.
    struct Case {
        const char* name;
        std::string entry;
        const char* error;
    };
    const Case cases[] = {
        {"no settings", R"({"ServiceTypeName": "Services.Notifications.NotificationService, Services"})",
         "Can't find NotificationServiceSettings"},
        {"not in this build", NotificationEntry("AppStore"), "no back end 'AppStore'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each turn starts from its own entry, and the service is fetched afterwards so that it is
        // the one built from that entry.
        Start(c.entry);
        auto& built = Get<NotificationService>();
        std::vector<SettingsError> errors;
        EXPECT_FALSE(built.IsEnoughSettings(*collection_->Find<NotificationService>(), &errors));
        // Stops the test unless there is exactly one error, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].Message.find(c.error), std::string::npos) << errors[0].Message;
        EXPECT_EQ(built.Platform(), nullptr);
    }
}

// Unlike 'AppStore' above, an id that is not known at all is already reported during Start, and
// the log names both the field and the id.
TEST_F(NotificationServiceTest, AnUnknownBackEndIdIsAnErrorNamingIt) {
    ExpectError("unknown behaviour 'Pigeons'");
    Start(NotificationEntry("Pigeons"));
    EXPECT_TRUE(log.Contains("\"Platform\": unknown behaviour 'Pigeons'"));
}

// The dummy starts with Success, yet a created channel does not exist afterwards and scheduling
// answers -1. ScheduleWithId and Centre throw instead, so callers cannot treat all methods of the
// dummy as silent.
TEST_F(NotificationServiceTest, TheDummyBackEndSendsNothing) {
    Start(NotificationEntry("DummyNotificationService"));
    auto& service = Get<NotificationService>();
    // The cast gives null for another class and also for a missing back end, so this one check
    // covers both.
    ASSERT_NE(dynamic_cast<DummyNotificationService*>(service.Platform()), nullptr);
    auto start = service.Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.Result());
    EXPECT_EQ(service.State(), ServiceState::Success);
    service.Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    EXPECT_FALSE(service.HasChannel("reminders"));
    EXPECT_EQ(service.Schedule("reminders", At(DateTime::Now())), -1);
    EXPECT_EQ(service.Reschedule(4, "reminders", At(DateTime::Now())), -1);
    EXPECT_THROW(service.ScheduleWithId(4, "reminders", At(DateTime::Now())), platform::NotImplementedError);
    EXPECT_THROW(service.Centre(), platform::InvalidOperationError);
}

TEST(NotificationValues, AChannelFromANameHasTheGeneralDefaults) {
    const NotificationChannelParams p = NotificationChannelConfig("Reminders").ToParams();
    EXPECT_EQ(p.name, "Reminders");
    EXPECT_EQ(p.description, "For general notifications");
    EXPECT_EQ(p.importance, platform::NotificationImportance::High);
    EXPECT_EQ(p.lockScreenVisibility, platform::NotificationLockScreenVisibility::Public);
    EXPECT_TRUE(p.canShowBadge);
    EXPECT_FALSE(p.canBypassDoNotDisturb);
    EXPECT_FALSE(p.lightEnabled);
    EXPECT_EQ(p.lightColor, platform::Color(1, 1, 1, 1));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(p.vibrationPattern, (std::vector<std::int32_t>{0, 100, 100, 100}));
    EXPECT_EQ(NotificationVibration{p.vibrationPattern}.ToString(), "0,100,100,100");
    EXPECT_EQ(NotificationVibration{}.ToString(), "");
}

// Compares patterns by length and by value. {0, 100} is a prefix of {0, 100, 100, 100}, so a
// comparison that stopped at the end of the shorter one would take them for equal.
TEST(NotificationValues, VibrationsAreEqualOnlyWithTheSameLengthAndValues) {
    struct Case {
        std::vector<std::int32_t> a, b;
        bool equal;
    };
    const Case cases[] = {
        {{0, 100}, {0, 100, 100, 100}, false},  // a longer pattern is a change
        {{}, {}, true},                          // unset and empty alike
        {{0, 100}, {0, 100}, true},
        {{0, 100}, {0, 200}, false},
        {{}, {0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotificationVibration::AreEqual(c.a, c.b), c.equal) << NotificationVibration{c.a}.ToString() << " / "
                                                                       << NotificationVibration{c.b}.ToString();
        // Asked the other way round as well, since a loop over only the first pattern could answer
        // differently for each order.
        EXPECT_EQ(NotificationVibration::AreEqual(c.b, c.a), c.equal);
    }
    // A pattern is set when it has values, whatever they are: a single 0 counts as set.
    EXPECT_FALSE(NotificationVibration{}.IsSet());
    EXPECT_TRUE(static_cast<bool>(NotificationVibration{{0}}));
}

// The device back end over a counting centre.
class DeviceBackEnd : public ServicesTest {
protected:
    // Makes a started back end, with a state file only when a path is given. The back end owns the
    // centre; centre_ is taken before the move and is valid only as long as the most recently made
    // back end lives.
    std::unique_ptr<AndroidNotificationsBehaviour> Make(const std::filesystem::path& file = {}) {
        auto centre = file.empty() ? std::make_unique<CountingCentre>() : std::make_unique<CountingCentre>(file);
        centre_ = centre.get();
        auto backEnd = std::make_unique<AndroidNotificationsBehaviour>(std::move(centre));
        RunStart(backEnd->Initialize());
        return backEnd;
    }
    CountingCentre* centre_ = nullptr;
    platform::testing::TemporaryFolder folder_;
    // Puts the device at 09:00 with no offset from UTC, so the times in the tests can be counted
    // from there.
    platform::ScopedDeviceClock clock_{TimeSpan::Zero(), DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc)};
};

// Creates the channel, changes one field and creates it again. A change that counts costs one
// deletion and one registration. The sound is not compared, so a new sound alone does not reach
// the device.
TEST_F(DeviceBackEnd, AChannelIsRegisteredAgainOnlyWhenItChanged) {
    struct Case {
        const char* name;
        void (*change)(NotificationChannelParams&);
        int registered;  // after the first
        int deleted;
    };
    const Case cases[] = {
        {"the same channel twice", [](NotificationChannelParams&) {}, 0, 0},
        {"description changed", [](NotificationChannelParams& p) { p.description = "Other"; }, 1, 1},
        {"only the sound changed", [](NotificationChannelParams& p) { p.sound = "bell"; }, 0, 0},
        {"a longer vibration", [](NotificationChannelParams& p) { p.vibrationPattern.push_back(300); }, 1, 1},
        {"importance changed",
         [](NotificationChannelParams& p) { p.importance = platform::NotificationImportance::Low; }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new centre without a state file for each case, so its counters start at zero and it
        // holds no channel from the case before.
        auto backEnd = Make();
        NotificationChannelParams params = NotificationChannelConfig("Reminders").ToParams();
        backEnd->Create("reminders", params);
        ASSERT_EQ(centre_->registered, 1);
        c.change(params);
        backEnd->Create("reminders", params);
        EXPECT_EQ(centre_->registered, 1 + c.registered);
        EXPECT_EQ(centre_->deleted, c.deleted);
        // Holds only if the deletion comes before the new registration; in the reverse order the
        // channel would be gone.
        EXPECT_TRUE(backEnd->HasChannel("reminders"));
        EXPECT_EQ(centre_->FindChannel("reminders")->description, params.description);
    }
}

TEST_F(DeviceBackEnd, SchedulingNeedsAChannelAndADeletedChannelIsGone) {
    auto backEnd = Make();
    // The inner handler checks the text and throws the error again, so that EXPECT_THROW can still
    // check its type.
    EXPECT_THROW(
        {
            try {
                backEnd->Schedule("raids", At(DateTime::Now()));
            } catch (const platform::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "Channel not created");
                throw;
            }
        },
        platform::InvalidOperationError);
    EXPECT_TRUE(centre_->Pending().empty());
    backEnd->Create("raids", NotificationChannelConfig("Raids").ToParams());
    // The first number is 1, which shows that the refused call above did not use one up.
    EXPECT_EQ(backEnd->Schedule("raids", At(DateTime::Now())), 1);
    backEnd->DeleteChannel("raids");
    backEnd->DeleteChannel("raids");  // unknown now: nothing reaches the device
    EXPECT_EQ(centre_->deleted, 1);
    EXPECT_FALSE(backEnd->HasChannel("raids"));
    EXPECT_THROW(backEnd->Schedule("raids", At(DateTime::Now())), platform::InvalidOperationError);
    // The channel is gone by now, yet the error is NotImplementedError: this method is refused
    // whether or not its channel exists.
    EXPECT_THROW(backEnd->ScheduleWithId(7, "raids", At(DateTime::Now())), platform::NotImplementedError);
}

// Number 1 is due at 09:00 and gets shown, number 2 waits for 10:00. After the restart number 1 is
// dismissed, number 2 is still pending, and the next number is 3.
TEST_F(DeviceBackEnd, ChannelsSurviveARestartAndShownOnesAreDismissedAtStart) {
    const auto file = folder_.Path() / "notifications.json";
    {
        // The inner block ends the first back end and its centre before the second one opens the
        // same file.
        auto backEnd = Make(file);
        backEnd->Create("reminders", NotificationChannelConfig("Reminders").ToParams());
        backEnd->Schedule("reminders", At(DateTime::Now(), "shown"));
        backEnd->Schedule("reminders", At(DateTime::Now() + TimeSpan(1, 0, 0), "later"));
        centre_->Deliver(DateTime::Now());
        ASSERT_EQ(centre_->Shown().size(), 1u);
    }
    auto backEnd = Make(file);
    EXPECT_TRUE(backEnd->HasChannel("reminders"));
    backEnd->Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    // The second centre has its own counter. It stays at zero because the channel from the file
    // equals the one being created.
    EXPECT_EQ(centre_->registered, 0) << "the device still held the channel";
    EXPECT_TRUE(centre_->Shown().empty());
    ASSERT_EQ(centre_->Pending().size(), 1u);
    EXPECT_EQ(centre_->Pending()[0].notification.title, "later");
    EXPECT_EQ(backEnd->Schedule("reminders", At(DateTime::Now())), 3) << "numbers go on after a restart";
    EXPECT_EQ(centre_->PermissionRequests(), 0) << "the desktop grants posting";
}

// The first notification moves from 09:05 to 09:09 and keeps its number. At 09:10 it is delivered,
// so rescheduling it then makes a second number for 09:11 and leaves the first one shown.
TEST_F(DeviceBackEnd, RescheduleReplacesAPendingOneAndResendsADeliveredOne) {
    auto backEnd = Make();
    backEnd->Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    const auto first = backEnd->Schedule("reminders", At(DateTime::Now() + TimeSpan(0, 5, 0), "a"));
    EXPECT_EQ(backEnd->Reschedule(first, "reminders", At(DateTime::Now() + TimeSpan(0, 9, 0), "b")), first);
    ASSERT_EQ(centre_->Pending().size(), 1u);
    EXPECT_EQ(centre_->Pending()[0].notification.title, "b");

    platform::DeviceClock::Advance(TimeSpan(0, 10, 0));
    centre_->Deliver(DateTime::Now());
    ASSERT_EQ(centre_->Status(first), platform::NotificationStatus::Delivered);
    const auto second = backEnd->Reschedule(first, "reminders", At(DateTime::Now() + TimeSpan(0, 1, 0), "c"));
    EXPECT_NE(second, first);
    EXPECT_EQ(centre_->Status(second), platform::NotificationStatus::Scheduled);
    EXPECT_EQ(centre_->Status(first), platform::NotificationStatus::Delivered);

    // Cancel is the call for a shown notification and Remove the one for a pending one, so each
    // number needs its own.
    backEnd->Cancel(first);
    EXPECT_EQ(centre_->Status(first), platform::NotificationStatus::Unknown);
    backEnd->Remove(second);
    EXPECT_EQ(centre_->Status(second), platform::NotificationStatus::Unknown);
}

TEST_F(DeviceBackEnd, AStartWithoutPermissionAsksForIt) {
    auto centre = std::make_unique<CountingCentre>();
    // The permission has to be withdrawn before Initialize, which does the asking. Make cannot be
    // used here because it starts the back end at once.
    centre->SetPostPermission(false);
    auto* raw = centre.get();
    AndroidNotificationsBehaviour backEnd(std::move(centre));
    RunStart(backEnd.Initialize());
    EXPECT_EQ(raw->PermissionRequests(), 1);
}

// An unreadable file is moved aside under a new name instead of being overwritten, and the back
// end starts as if there had been no file.
TEST_F(DeviceBackEnd, AnUnreadableStateFileIsKeptAsideAndTheCentreStartsEmpty) {
    const auto file = folder_.Path() / "notifications.json";
    // The text breaks off inside the channel list. The stream is a temporary that closes at the
    // end of this statement, so the text is on disk before the centre opens the file.
    std::ofstream(file) << "{\"LastNumber\": 3, \"Channels\": [{\"Id\": 4}";
    ExpectError("Unreadable state file");
    auto backEnd = Make(file);
    EXPECT_FALSE(backEnd->HasChannel("reminders"));
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "notifications.json.unreadable"));
    backEnd->Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    // The 3 in the broken text is not taken over: numbering begins again at 1.
    EXPECT_EQ(backEnd->Schedule("reminders", At(DateTime::Now())), 1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "written once a frame, not on every change";
    // The time given is 08:00 and the notification is due at 09:00, so nothing is delivered and
    // only the writing of the file is seen.
    centre_->Deliver(DateTime::Now() - TimeSpan(1, 0, 0));
    EXPECT_TRUE(std::filesystem::exists(file)) << "a fresh state is written";
}

TEST_F(NotificationServiceTest, TheServiceForwardsToTheDeviceBackEndAndRefusesImportanceOne) {
    Start(NotificationEntry("AndroidNotifications"));
    auto& service = Get<NotificationService>();
    // Replaces the back end built from the entry with one whose centre has no state file, so
    // nothing is carried over from another run.
    service.SetPlatform(std::make_unique<AndroidNotificationsBehaviour>(std::make_unique<LocalNotificationCentre>()));
    auto start = service.Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.Result());
    EXPECT_EQ(service.State(), ServiceState::Success);

    NotificationChannelParams bad = NotificationChannelConfig("Odd").ToParams();
    // The levels are 0, 2, 3 and 4. The cast makes the value in the gap, which has no name in the
    // enumeration.
    bad.importance = static_cast<platform::NotificationImportance>(1);
    try {
        service.Create("odd", bad);
        // Reached only if Create returns normally. An error of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "importance 1 was taken";
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Notification channel 'odd': importance 1 is not a level (0, 2, 3 or 4)");
    }
    // The refused channel must not have reached the back end.
    EXPECT_FALSE(service.HasChannel("odd"));
    service.Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    const auto id = service.Schedule("reminders", At(DateTime::Now()));
    EXPECT_EQ(service.Centre().Status(id), platform::NotificationStatus::Scheduled);
    service.CancelAll();
    // The notification was still pending, so CancelAll clears waiting ones and not just those on
    // show.
    EXPECT_TRUE(service.Centre().Pending().empty());
}

}  // namespace
}  // namespace services::testing
