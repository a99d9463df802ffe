// Local notifications of the shipped game: the channels made at start, the
// quiet hours of the channel rows (with the equal-bounds mend), the rows
// turned into what the device is given, bad quiet-hour texts, the developer
// row that schedules by hand, and the first-game flags set at start.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/core/notifications/FirstGameFlagsController.h"
#include "game/core/notifications/LocalNotificationsController.h"
#include "game/core/notifications/NotificationTestPanel.h"
#include "game/core/notifications/QuietHours.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/NotificationService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace coretest {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Schedules notifications by row ID and checks what the notification centre behind the service
// holds as pending or shown. A row names a channel, the channel's quiet hours may move the
// requested time, and the planned time goes to the centre, which shows the notification on a frame
// once the device clock has reached it. Most tests boot the whole game under a frozen clock, so
// time passes when a test advances it. Quiet hours and channel rows are also tested without a
// game, and two tests boot twice on one data folder to see what a restart keeps.
DateTime At(int day, int hour, int minute = 0) { return DateTime(2027, 3, day, hour, minute, 0); }

// The shipped game, booted to the home location (where the developer canvas
// is), with the device clock frozen on a Monday morning.
class ShippedNotifications : public gametest::ShippedHome {
protected:
    explicit ShippedNotifications(bool developer = false) : mode_(developer) {}
    void SetUp() override {
        ShippedHome::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check,
        // the lines below would ask for managers of a game that may not have started.
        if (HasFatalFailure()) return;
        controller_ = framework::ArchitectureCore::Instance()->GetControllersManager()->Get<game::LocalNotificationsController>();
        service_ = services::ServicesManager::Instance()->Get<services::NotificationService>();
    }

    // The mode and the clock are members, so both are in force before SetUp boots the game and
    // stay so until the test object is destroyed.
    game::ScopedDeveloperMode mode_;
    platform::ScopedDeviceClock clock_{TimeSpan::Zero(), DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc)};
    // Both pointers are looked up after the boot and belong to the running game; the fixture does
    // not delete them.
    game::LocalNotificationsController* controller_ = nullptr;
    services::NotificationService* service_ = nullptr;
};

TEST_F(ShippedNotifications, TheChannelsAreMadeAtStartWithTheirRowsTranslated) {
    ASSERT_NE(controller_, nullptr);
    ASSERT_NE(service_, nullptr);
    EXPECT_EQ(service_->State(), services::ServiceState::Success);
    // Looks at the start-up log as well, because a channel that is merely present would not show
    // that this start created it.
    for (const char* id : {"reminders", "events", "raids"})
        EXPECT_TRUE(game_->log.Contains(std::string("[NotificationCentre] Channel created: ") + id)) << id;
    const platform::NotificationChannelDescription* reminders = service_->Centre().FindChannel("reminders");
    ASSERT_NE(reminders, nullptr);
    EXPECT_EQ(reminders->name, "Reminders");
    EXPECT_EQ(reminders->vibrationPattern, (std::vector<std::int32_t>{0, 250, 250, 250}));
    EXPECT_EQ(service_->Centre().FindChannel("raids")->importance, platform::NotificationImportance::High);
}

TEST_F(ShippedNotifications, ARemindersNotificationLeavesTheQuietHoursFromTenAtNightToEight) {
    struct Case {
        DateTime fire, planned;
    };
    // The channel is quiet from 22:00 to 08:00, across midnight. A time inside moves forward to
    // the next 08:00, which is the following day for 23:30 but the same day for 07:00.
    const Case cases[] = {
        {At(1, 23, 30), At(2, 8)},  // late evening: the next morning
        {At(1, 7), At(1, 8)},       // early morning: the same morning
        {At(1, 12), At(1, 12)},     // midday: kept
        {At(1, 22), At(1, 22)},     // the bounds themselves are not quiet
        {At(1, 8), At(1, 8)},
    };
    for (const Case& c : cases) {
        DateTime planned;
        const auto number = controller_->Schedule("energy_full", c.fire, planned);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(planned, c.planned) << c.fire.ToString();
        // The cases share one centre and their notifications pile up, so the newest entry is the
        // one just scheduled. It must carry the planned time, not the requested one.
        EXPECT_EQ(service_->Centre().Pending().back().notification.fireTime, c.planned);
    }
    const auto& sent = service_->Centre().Pending().back();
    EXPECT_EQ(sent.channelId, "reminders");
    EXPECT_EQ(sent.notification.title, "Energy restored");
    EXPECT_EQ(sent.notification.text, "Your energy is full. Time to head out!");
    EXPECT_FALSE(sent.notification.repeatInterval.has_value());
    // The events channel has no quiet hours; its daily row repeats every day.
    DateTime planned;
    ASSERT_TRUE(controller_->Schedule("daily_reward", At(1, 23, 30), planned).has_value());
    // 23:30 would be quiet on the reminders channel, so keeping it shows that quiet hours belong
    // to the channel and not to all notifications.
    EXPECT_EQ(planned, At(1, 23, 30));
    EXPECT_EQ(service_->Centre().Pending().back().notification.repeatInterval, TimeSpan(1, 0, 0, 0));
}

TEST_F(ShippedNotifications, AMissingRowOrChannelSchedulesNothingAndKeepsTheTime) {
    game::NotificationConfig orphan;
    orphan.ID = "orphan";
    // This row can be found by its ID but names a channel that does not exist, so it fails one
    // step later than the ID with no row at all.
    orphan.Channel = "no_such_channel";
    controller_->GetModel()->InjectBalance(std::vector<game::NotificationConfig>{orphan});
    const std::size_t before = service_->Centre().Pending().size();
    for (const char* id : {"no_such_notification", "orphan"}) {
        // Starts out as a default date, so the comparison below proves that Schedule fills it in
        // even when it returns no number.
        DateTime planned;
        EXPECT_FALSE(controller_->Schedule(id, At(1, 23, 30), planned).has_value()) << id;
        EXPECT_EQ(planned, At(1, 23, 30)) << id;
    }
    EXPECT_EQ(service_->Centre().Pending().size(), before);
}

TEST_F(ShippedNotifications, AQuietHourTextThatDoesNotReadIsLoggedAndMeansNoQuietHours) {
    game::ChannelConfig bad;
    bad.ID = "bad_hours";
    // One unreadable bound is enough: the end, 08:00, is a proper time, yet the channel ends up
    // with no quiet hours.
    bad.StartBlockTime = "25:99";
    bad.EndBlockTime = "08:00";
    game::NotificationsModel& model = *controller_->GetModel();
    model.InjectBalance(std::vector<game::ChannelConfig>{bad});
    EXPECT_TRUE(game_->log.Contains(
        "[NotificationsModel] ChannelConfig row 'bad_hours': StartBlockTime '25:99' is not a time of day"));
    EXPECT_FALSE(model.QuietHoursOf(*model.FindChannel("bad_hours")).Active());
    game_->log.Clear();  // the error was the point
}

TEST(NotificationChannelRows, ALightThatIsNoColourIsGreenAndVibrationSkipsWhatIsNoNumber) {
    // ToChannel is static and works on a plain row, so this needs no booted game and no
    // translations.
    game::ChannelConfig row;
    row.Name = "Not/A/Term";
    row.NotificationLightColor = "zz";
    row.NotificationVibrate = "100,x,200";
    const platform::NotificationChannelDescription channel = game::LocalNotificationsController::ToChannel(row);
    EXPECT_EQ(channel.lightColor, platform::Color(0, 1, 0, 1));
    // The entry that is not a number is left out and its neighbours move together; it neither
    // becomes 0 nor voids the whole pattern.
    EXPECT_EQ(channel.vibrationPattern, (std::vector<std::int32_t>{100, 200}));
    EXPECT_EQ(channel.name, "Not/A/Term") << "a missing translation keeps the term";
    row.NotificationVibrate = "";
    EXPECT_TRUE(game::LocalNotificationsController::ToChannel(row).vibrationPattern.empty());
}

TEST(QuietHours, WithinOneDayAcrossMidnightAndEqualBounds) {
    using game::QuietHours;
    // A start later than the end means the span crosses midnight, so 23:30 and 07:00 are both
    // inside it. With 01:00 to 05:00 the span stays within one day and 03:00 moves to 05:00. Both
    // bounds lie outside the quiet span.
    const QuietHours night{TimeSpan(22, 0, 0), TimeSpan(8, 0, 0)};
    const QuietHours small{TimeSpan(1, 0, 0), TimeSpan(5, 0, 0)};
    const QuietHours none{TimeSpan(0, 0, 0), TimeSpan(0, 0, 0)};
    // Equal bounds could also be read as a whole quiet day; here they mean none, whatever the
    // hour, so neither 23:00 nor 03:00 moves.
    const QuietHours sameHour{TimeSpan(6, 0, 0), TimeSpan(6, 0, 0)};
    struct Case {
        const char* name;
        QuietHours hours;
        DateTime fire, planned;
    };
    const Case cases[] = {
        {"22-08 at 23:30", night, At(1, 23, 30), At(2, 8)},
        {"22-08 at 07:00", night, At(1, 7), At(1, 8)},
        {"22-08 at 12:00", night, At(1, 12), At(1, 12)},
        {"01-05 at 03:00", small, At(1, 3), At(1, 5)},
        {"01-05 at 01:00", small, At(1, 1), At(1, 1)},
        {"01-05 at 05:00", small, At(1, 5), At(1, 5)},
        // Equal bounds are no quiet hours: nothing moves to the next midnight.
        {"00-00 at 00:30", none, At(1, 0, 30), At(1, 0, 30)},
        {"00-00 at 15:00", none, At(1, 15), At(1, 15)},
        {"06-06 at 23:00", sameHour, At(1, 23), At(1, 23)},
        {"06-06 at 03:00", sameHour, At(1, 3), At(1, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hours.Apply(c.fire), c.planned) << c.name;
}

TEST(QuietHours, APlannedTimeIsNeverQuietNeverEarlierAndLessThanADayLater) {
    std::mt19937 random(20270101);
    // Covers 0 to 1439, each minute of a day. Start and end are drawn independently, so spans
    // within a day, spans across midnight and now and then equal bounds all come up.
    std::uniform_int_distribution<int> minute(0, 24 * 60 - 1);
    for (int round = 0; round < 2000; ++round) {
        const game::QuietHours hours{TimeSpan::FromMinutes(minute(random)), TimeSpan::FromMinutes(minute(random))};
        // The extra 0 to 59 seconds bring in times between whole minutes, such as one second past
        // a bound.
        const DateTime fire = At(1, 0).AddMinutes(minute(random)).AddSeconds(random() % 60);
        const DateTime planned = hours.Apply(fire);
        EXPECT_FALSE(hours.Contains(planned.TimeOfDay())) << fire.ToString() << " " << planned.ToString();
        EXPECT_GE(planned, fire);
        // The longest move comes from a span that covers almost the whole day: quiet from 12:01 to
        // 12:00, a time of 12:01:01 waits 23 hours, 58 minutes and 59 seconds.
        EXPECT_LT(planned - fire, TimeSpan(1, 0, 0, 0));
    }
}

TEST_F(ShippedNotifications, RemoveIgnoresNegativeNumbersAndDismissForgetsAShownOne) {
    const auto number = controller_->Schedule("raid_warning", DateTime::Now() + TimeSpan(0, 0, 10));
    ASSERT_TRUE(number.has_value());
    // A negative number must leave the list alone; the same call with the real number then empties
    // it.
    controller_->Remove(-1);
    EXPECT_EQ(service_->Centre().Pending().size(), 1u);
    controller_->Remove(*number);
    EXPECT_TRUE(service_->Centre().Pending().empty());
    const auto shown = controller_->Schedule("raid_warning", DateTime::Now());
    // The centre hands over due notifications while frames run, so one that is due at once still
    // needs a frame before it counts as shown.
    game_->Engine().StepFrames(1);
    ASSERT_EQ(service_->Centre().Shown().size(), 1u);
    // Remove above took back a notification still pending; Dismiss is for one that has already
    // been shown.
    controller_->Dismiss(*shown);
    EXPECT_TRUE(service_->Centre().Shown().empty());
}

class DeveloperNotifications : public ShippedNotifications {
protected:
    // The flag reaches the base constructor, so developer mode is on before the boot. Setting it
    // in the test body would come after the home scene has loaded.
    DeveloperNotifications() : ShippedNotifications(true) {}
};

TEST_F(DeveloperNotifications, TheDeveloperRowSchedulesByIdAndDelayAndTheCentreShowsItOnTime) {
    auto* panel = platform::FindObjectOfType<game::NotificationTestPanel>();
    ASSERT_NE(panel, nullptr);
    panel->notificationId.Get()->SetText("crafting_done");
    panel->delay.Get()->SetText("not a delay");
    // Called directly here, while the second attempt goes through the button, so the button's link
    // to the panel is covered too.
    panel->Schedule();
    EXPECT_TRUE(service_->Centre().Pending().empty()) << "a delay that does not read does nothing";

    panel->delay.Get()->SetText("0:01:30");
    platform::GameObject::Find("NotificationTestSchedule")->GetComponent<platform::Button>()->onClick.Invoke();
    ASSERT_EQ(service_->Centre().Pending().size(), 1u);
    // Exact equality works because the clock is frozen: the panel and this line read the same
    // current time.
    EXPECT_EQ(service_->Centre().Pending()[0].notification.fireTime, DateTime::Now() + TimeSpan(0, 1, 30));

    // Stops one second short of the 90 second delay, so the first frame must show nothing; the
    // last second makes the time exactly due.
    platform::DeviceClock::Advance(TimeSpan(0, 1, 29));
    game_->Engine().StepFrames(1);
    EXPECT_TRUE(service_->Centre().Shown().empty());
    platform::DeviceClock::Advance(TimeSpan(0, 0, 1));
    game_->Engine().StepFrames(1);
    ASSERT_EQ(service_->Centre().Shown().size(), 1u);
    EXPECT_TRUE(game_->log.Contains("[NotificationCentre] Shown 1 on reminders: Crafting done"));
}

TEST_F(ShippedNotifications, AFirstGameWithNoNameEndsWithAnEmptyNameAndTheTutorialFlagDown) {
    // The start-up signal's controller ran while the game started.
    EXPECT_TRUE(game::PrefsStore::HasKey("PlayerName"));
    // The defaults in these reads are the opposite of what is expected, so a missing key would
    // fail the test instead of passing for a stored value.
    EXPECT_EQ(game::PrefsStore::GetString("PlayerName", "unset"), "");
    EXPECT_FALSE(game::PrefsX::GetBool("FlagTutorial", true));
    EXPECT_FALSE(game::PrefsX::GetBool("FirstGame", true)) << "the first game is over once it has started";

    // A later start keeps the name and the tutorial flag; one whose name key
    // is gone gets the tutorial.
    game::PrefsStore::SetString("PlayerName", "Mara");
    game::PrefsX::SetBool("FlagTutorial", false);
    // Run again by hand, as a later start would do it. The existence of the PlayerName key
    // decides: while it is there, name and tutorial flag stay as they are; once it is deleted, the
    // flag goes up.
    game::FirstGameFlagsController::ApplyFlags();
    EXPECT_EQ(game::PrefsStore::GetString("PlayerName"), "Mara");
    EXPECT_FALSE(game::PrefsX::GetBool("FlagTutorial", true));
    game::PrefsStore::DeleteKey("PlayerName");
    game::FirstGameFlagsController::ApplyFlags();
    EXPECT_TRUE(game::PrefsX::GetBool("FlagTutorial", false));
}

// The channels live in the desktop centre's state file: the next start finds
// them and registers nothing again; a notification due while the game was
// away is shown on the first frame of the next run.
TEST(ShippedNotificationChannels, AreRegisteredOnceAndSurviveARestart) {
    // Declared before both games, so the folder and the state saved in it outlast the first and
    // are still there for the second.
    platform::testing::TemporaryFolder data;
    platform::ScopedDeviceClock clock(TimeSpan::Zero(), DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc));
    // A fatal assertion returns from the function it stands in, which must return void; wrapping
    // it in a lambda keeps the boot step reusable for both games.
    auto boot = [&](gametest::BootedGame& game) { ASSERT_TRUE(gametest::ReachHome(game)); };
    // Looks the controller up on each call, because a pointer kept from the first game would not
    // belong to the second.
    auto controller = [] {
        return framework::ArchitectureCore::Instance()->GetControllersManager()->Get<game::LocalNotificationsController>();
    };
    {
        gametest::BootedGame first(data.Path());
        boot(first);
        EXPECT_TRUE(first.log.Contains("[NotificationCentre] Channel created: reminders"));
        ASSERT_TRUE(controller()->Schedule("raid_warning", DateTime::Now() + TimeSpan(0, 30, 0)).has_value());
    }
    // No game is running while this hour passes. The notification was due after 30 minutes, so it
    // is overdue when the second game starts.
    platform::DeviceClock::Advance(TimeSpan(1, 0, 0));
    gametest::BootedGame second(data.Path());
    boot(second);
    // Each game has its own log, so this speaks of the second start alone; the channels found
    // below must come from the saved state.
    EXPECT_FALSE(second.log.Contains("[NotificationCentre] Channel created"));
    auto* service = services::ServicesManager::Instance()->Get<services::NotificationService>();
    ASSERT_NE(service, nullptr);
    for (const char* id : {"reminders", "events", "raids"}) EXPECT_TRUE(service->HasChannel(id)) << id;
    EXPECT_TRUE(second.log.Contains("[NotificationCentre] Shown 1 on raids"));
    EXPECT_TRUE(service->Centre().Pending().empty());
    gametest::ExpectNoErrors(second.log);
}

TEST(FirstGameFlags, ASecondStartKeepsTheTutorialFlagTheFirstStored) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame first(data.Path());
        ASSERT_TRUE(first.StartUp(true));
        // Raised by hand after the start has applied its own flags, so the value to be saved
        // differs from the one a first start leaves behind.
        game::PrefsX::SetBool("FlagTutorial", true);  // the bunker tutorial is still open
        first.Engine().StepFrames(2);
    }  // quits: a save point
    gametest::BootedGame second(data.Path());
    ASSERT_TRUE(second.StartUp(true));
    // The second start finds the PlayerName key, whose stored value is an empty text, and so
    // leaves the flag alone. The default is false, so true can come only from the preferences.
    EXPECT_TRUE(game::PrefsX::GetBool("FlagTutorial", false));
    EXPECT_EQ(game::PrefsStore::GetString("PlayerName", "unset"), "");
}

}  // namespace
}  // namespace coretest
