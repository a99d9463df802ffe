// Come-back notifications of the shipped game: losing focus schedules one per
// "Quit" row (the reminders' quiet hours may fold two onto one time, and the
// later one is cancelled at once), regaining focus cancels them, and what a run
// ended in the background left behind - also one killed with SIGKILL - is
// cancelled and dismissed at the next start. The table's rows are filtered by
// type, and a row whose delay does not read is logged and skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ApplicationEventHub.h"
#include "game/core/notifications/QuitNotificationController.h"
#include "game/core/notifications/QuitNotificationModel.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "services/core/ServicesManager.h"
#include "services/notifications/NotificationService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace coretest {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Expected times carry no kind, while the clock's start below is marked UTC. The tests run the
// device clock at a zero offset, so 16:00 means the same hour on both sides of a comparison.
DateTime At(int day, int hour) { return DateTime(2027, 3, day, hour, 0, 0); }
DateTime UtcAt(int day, int hour) { return DateTime(2027, 3, day, hour, 0, 0, platform::DateTimeKind::Utc); }

game::QuitNotificationConfig Row(const char* type, const char* delay, const char* id) {
    game::QuitNotificationConfig row;
    row.NotificationType = type;
    row.Delay = delay;
    row.ID = id;
    return row;
}

// Looks the controller up again on every call, because a test that boots the game twice gets a new
// one each time. The result is null when no controller exists, so a test must have reached home
// before it dereferences it.
game::QuitNotificationModel* Model() {
    auto* controller = platform::FindObjectOfType<game::QuitNotificationController>();
    return controller ? controller->GetModel() : nullptr;
}

platform::LocalNotificationCentre& Centre() {
    return services::ServicesManager::Instance()->Get<services::NotificationService>()->Centre();
}

// Asks the centre of whichever run is current, so after a restart it tells what the new run still
// holds, not what the old one did.
bool IsPending(std::int32_t number) {
    const auto& pending = Centre().Pending();
    return std::any_of(pending.begin(), pending.end(), [&](const auto& entry) { return entry.number == number; });
}

// The record maps the round-trip text of a fire time to the notification's number, so one time can
// hold only one number. The texts are parsed and sorted to let a test list the expected times in
// plain order. A text that does not parse fails the test but still adds an entry, so the sizes
// stay comparable.
std::vector<DateTime> PlannedTimes() {
    std::vector<DateTime> times;
    for (const auto& [text, number] : Model()->Data().PlannedNotifications) {
        DateTime at;
        EXPECT_TRUE(DateTime::TryParseRoundTrip(text, at)) << text;
        times.push_back(at);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The tests read the record straight after this call without stepping a frame, so scheduling and
// cancelling have to be finished when the dispatch returns.
void LoseFocus() { game::ApplicationEventHub::Instance()->DispatchFocus(false); }
void RegainFocus() { game::ApplicationEventHub::Instance()->DispatchFocus(true); }

// The record as the store holds it.
game::QuitNotificationData Stored(const std::filesystem::path& dataDir) {
    // A second store is opened on the same folder, so the answer comes from what was written there
    // and not from the model's memory. An empty text leaves the record as constructed, with
    // nothing planned.
    auto store = platform::SqlitePreferences::OpenInFolder(dataDir);
    game::QuitNotificationData data;
    const std::string text = store->GetString("Scripts.Notifications.QuitNotificationData");
    if (!text.empty()) platform::Json::ReadInto(text, data);
    return data;
}

TEST(QuitNotificationRows, OnlyTheHandledTypeIsKeptAndAnUnreadableDelayIsSkipped) {
    platform::testing::TemporaryFolder folder;
    platform::EngineOptions options;
    options.dataDir = folder.Path();
    platform::Engine engine(std::move(options));
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    auto& model = platform::GameObject::Create("Rows").AddComponent<game::QuitNotificationModel>();
    model.handledType = "Quit";
    // Only the first, fourth, fifth and sixth rows match the type, since "quit" differs from
    // "Quit" by case. Of those, "eight hours" and the blank delay do not read, which leaves
    // "eight" and "day" in table order.
    model.InjectBalance(std::vector<game::QuitNotificationConfig>{
        Row("Quit", "08:00:00", "eight"),
        Row("Holiday", "1.00:00:00", "other_type"),
        Row("quit", "1.00:00:00", "wrong_case"),
        Row("Quit", "eight hours", "unreadable"),
        Row("Quit", "1.00:00:00", "day"),
        Row("Quit", "", "blank"),
    });
    std::vector<std::string> kept;
    for (const auto& row : model.Rows()) kept.push_back(row.ID);
    EXPECT_EQ(kept, (std::vector<std::string>{"eight", "day"}));
    // The number is the row's place in the whole injected table, counted from one before the type
    // filter. The unreadable row is only the second "Quit" row, yet it is reported as row 4.
    EXPECT_TRUE(log.Contains(
        "[QuitNotificationModel] QuitNotificationConfig row 4 ('unreadable'): Delay 'eight hours' is not a time span; "
        "the row is skipped"));
    EXPECT_TRUE(log.Contains("QuitNotificationConfig row 6 ('blank'): Delay '' is not a time span"));
}

// The shipped game at home, the device clock frozen at a local time of the test's choosing.
class ShippedQuitNotifications : public ::testing::Test {
protected:
    void StartAt(DateTime utc) {
        // The old clock has to go first: a plain assignment would build the new one while the old
        // still exists and destroy the old one last. The new clock is in place before the boot, so
        // the game sees the frozen time from its start.
        clock_.reset();
        clock_ = std::make_unique<platform::ScopedDeviceClock>(TimeSpan::Zero(), utc);
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(gametest::ReachHome(*game_));
        ASSERT_NE(Model(), nullptr) << "the boot scene places the come-back notifications";
    }
    void TearDown() override {
        // The log belongs to the game, so it is checked before the fixture's members are
        // destroyed. The pointer is null if the boot was never reached.
        if (game_) gametest::ExpectNoErrors(game_->log);
    }

    // The order of these members matters. They are destroyed from last to first, so the game
    // closes while its clock and its data folder still exist.
    platform::testing::TemporaryFolder data_;
    std::unique_ptr<platform::ScopedDeviceClock> clock_;
    std::unique_ptr<gametest::BootedGame> game_;
};

TEST_F(ShippedQuitNotifications, LeavingSchedulesTheQuitRowsAndReturningCancelsThem) {
    StartAt(UtcAt(1, 12));
    EXPECT_EQ(Model()->Rows().size(), 4u) << "the holiday row is not a quit row";
    LoseFocus();
    // From 12:00 the delays of 4 hours, 8 hours, 1 day and 3 days give 16:00 and 20:00 today, then
    // 12:00 on the 2nd and on the 4th. None falls into the quiet hours, so all four stay where
    // they are.
    EXPECT_EQ(PlannedTimes(), (std::vector<DateTime>{At(1, 16), At(1, 20), At(2, 12), At(4, 12)}));
    // The numbers are copied now because regaining focus empties the record, and they are needed
    // afterwards to ask the centre about each one.
    std::vector<std::int32_t> numbers;
    for (const auto& [text, number] : Model()->Data().PlannedNotifications) {
        numbers.push_back(number);
        EXPECT_TRUE(IsPending(number)) << text;
    }
    EXPECT_TRUE(game_->log.Contains("[QuitNotifications] Scheduled 'come_back' for 2027-03-01T16:00:00.0000000+00:00 as #"));
    // No frame has been stepped since focus was lost. A save put off to a later frame would fail
    // here, and would be lost if the game were ended in the background.
    EXPECT_EQ(Stored(data_.Path()).PlannedNotifications, Model()->Data().PlannedNotifications)
        << "written within the focus change";

    RegainFocus();
    EXPECT_TRUE(Model()->Data().PlannedNotifications.empty());
    EXPECT_TRUE(Stored(data_.Path()).PlannedNotifications.empty());
    for (std::int32_t number : numbers) {
        EXPECT_FALSE(IsPending(number)) << number;
        EXPECT_TRUE(game_->log.Contains("[QuitNotifications] Cancelled #" + std::to_string(number)));
    }
}

TEST_F(ShippedQuitNotifications, TwoRowsFoldedOntoOneMorningKeepOnlyTheFirst) {
    // At 20:00 the four- and eight-hour rows both land in the night and move to 08:00.
    StartAt(UtcAt(1, 20));
    // The centre may already hold other notifications after the boot, so the test compares the
    // growth and not the total.
    const std::size_t pendingBefore = Centre().Pending().size();
    LoseFocus();
    // 20:00 plus 4 hours is midnight and plus 8 hours is 04:00, and both move to 08:00 on the 2nd.
    // The other two rows land at 20:00, outside the quiet hours, so four rows leave three times.
    EXPECT_EQ(PlannedTimes(), (std::vector<DateTime>{At(2, 8), At(2, 20), At(4, 20)}));
    EXPECT_EQ(Centre().Pending().size(), pendingBefore + 3) << "the folded one is cancelled at once";
    EXPECT_TRUE(game_->log.Contains("[QuitNotifications] 'come_back' falls at 2027-03-02T08:00:00.0000000+00:00 like an "
                                    "earlier one; cancelled #"));
}

// Focus is lost twice with no return between. The second set must neither replace nor orphan the
// first, or the return could not cancel everything.
TEST_F(ShippedQuitNotifications, LeavingTwiceRecordsTheSecondSetBesideTheFirst) {
    struct Case {
        int firstHour, secondHour;
        std::vector<DateTime> planned;
    };
    // In the second case the first set holds 08:00 and 20:00 on the 2nd and 20:00 on the 4th. One
    // hour later the short rows give 01:00 and 05:00, which both move to the 08:00 already taken,
    // so only the two 21:00 entries are added: five in all.
    const std::vector<Case> cases = {
        // None coincide: eight entries.
        {12, 13, {At(1, 16), At(1, 17), At(1, 20), At(1, 21), At(2, 12), At(2, 13), At(4, 12), At(4, 13)}},
        // 21:00 + 4 h folds onto the first set's 08:00: that one is cancelled.
        {20, 21, {At(2, 8), At(2, 20), At(2, 21), At(4, 20), At(4, 21)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstHour);
        // Closes the previous case's game before the clock is changed and before another game
        // opens the same data folder.
        game_.reset();
        StartAt(UtcAt(1, c.firstHour));
        LoseFocus();
        platform::DeviceClock::Advance(TimeSpan::FromHours(c.secondHour - c.firstHour));
        LoseFocus();
        EXPECT_EQ(PlannedTimes(), c.planned);
        RegainFocus();
        // The next case boots from this same folder, so it relies on the record being empty here.
        EXPECT_TRUE(Model()->Data().PlannedNotifications.empty());
    }
}

TEST(QuitNotificationRestart, AStartCancelsAndDismissesWhatARunLeftInTheBackground) {
    platform::ScopedDeviceClock clock(TimeSpan::Zero(), UtcAt(1, 12));
    platform::testing::TemporaryFolder data;
    // Declared outside the inner block so that the numbers outlive the first run, whose model is
    // gone once the block ends.
    std::map<std::string, std::int32_t> left;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(gametest::ReachHome(run));
        LoseFocus();
        left = Model()->Data().PlannedNotifications;
        // One frame after the focus change lets the centre write its pending list, so the next
        // start finds both the record and the notifications themselves.
        run.Engine().StepFrames(1);
        run.Engine().Quit();  // closed from the background
    }
    ASSERT_EQ(left.size(), 4u);
    gametest::BootedGame again(data.Path());
    ASSERT_TRUE(gametest::ReachHome(again));
    for (const auto& [text, number] : left) {
        EXPECT_TRUE(again.log.Contains("[QuitNotifications] Cancelled #" + std::to_string(number) +
                                       " left from the last run"))
            << text;
        EXPECT_FALSE(IsPending(number)) << text;
    }
    EXPECT_TRUE(Model()->Data().PlannedNotifications.empty());
    gametest::ExpectNoErrors(again.log);
}

// In the child: the game loses focus, lets the centre write its frame, reports
// how many notifications it recorded, and waits for the kill.
[[noreturn]] void LoseFocusAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // Stays 'E' when the game does not reach home or has no model, so the parent can tell a failed
    // boot from a count.
    char report = 'E';
    gametest::BootedGame run(dataDir);  // never closed: the kill ends it
    if (gametest::ReachHome(run)) {
        LoseFocus();
        run.Engine().StepFrames(1);
        // The count travels as one digit character, which works for 0 to 9; three planned entries
        // arrive as '3'.
        if (Model()) report = static_cast<char>('0' + Model()->Data().PlannedNotifications.size());
    }
    gametest::ReportAndAwaitKill(reportFd, report);
}

TEST(QuitNotificationRestart, AGameKilledAfterLosingFocusHasItsNotificationsRemovedAtTheNextStart) {
    // The start at 20:00 makes two rows fold onto one morning, which is why three entries are
    // expected here and not four.
    platform::ScopedDeviceClock clock(TimeSpan::Zero(), UtcAt(1, 20));
    platform::testing::TemporaryFolder data;
    // The child's objects are out of the parent's reach. Only the reported character and the files
    // in the data folder come back, and those files are what the next start has to work from.
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { LoseFocusAndWait(data.Path(), reportFd); });
    ASSERT_TRUE(child.killed);
    EXPECT_EQ(child.report, '3');
    // Has to be read before the second boot, because that start empties the stored record.
    const auto left = Stored(data.Path()).PlannedNotifications;
    ASSERT_EQ(left.size(), 3u) << "the record reached the disk before the kill";

    gametest::BootedGame again(data.Path());
    ASSERT_TRUE(gametest::ReachHome(again));
    for (const auto& [text, number] : left) {
        EXPECT_TRUE(again.log.Contains("[QuitNotifications] Cancelled #" + std::to_string(number) +
                                       " left from the last run"))
            << text;
        EXPECT_FALSE(IsPending(number)) << "removed from the centre the killed run wrote";
    }
    EXPECT_TRUE(Model()->Data().PlannedNotifications.empty());
    EXPECT_TRUE(Stored(data.Path()).PlannedNotifications.empty());
}

}  // namespace
}  // namespace coretest
