// The quest reminders of the shipped game: what a quest's time left asks for,
// the ones a start finds due, and which status ends them.
#include <gtest/gtest.h>

#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using questtest::QuestSlotsHome;

constexpr std::int64_t kHourTicks = platform::TimeSpan::TicksPerHour;

class QuestReminders : public QuestSlotsHome {
protected:
    // Publishes on the running game's bus, so the reminders react as they would to a real quest
    // event.
    static void Publish(const framework::IEvent& event) { game::GameCore::Instance()->Bus()->Publish(event); }
};

TEST_F(QuestReminders, TheTimeLeftDecidesTheReminders) {
    struct Reminder {
        std::int32_t id;
        std::int64_t hours;
        const char* body;
    };
    struct Case {
        std::int64_t hoursLeft;
        std::vector<Reminder> reminders;
    };
    // The ids come from slot 3: 2 * 3 = 6 for half-time and 7 for the end. With 12 hours left the
    // reminders come after 6 and 12 - 4 = 8 hours. With 5 left only the one after 1 hour is set,
    // and with 4 none.
    const Case cases[] = {
        {12, {{6, 6, "The raiders: your job ends in 6 hours"}, {7, 8, "The raiders: your job ends in 4 hours"}}},
        {4, {}},
        {5, {{7, 1, "The raiders: your job ends in 4 hours"}}},
        {7 * 24, {{6, 84, "The raiders: your job ends in 84 hours"}, {7, 164, "The raiders: your job ends in 4 hours"}}},
    };
    for (const Case& c : cases) {
        bus->scheduled.clear();
        Publish(game::QuestWithTimerStarted(3, "Craft_22_5", game::MentorType::Raider,
                                            platform::TimeSpan(c.hoursLeft * kHourTicks)));
        ASSERT_EQ(bus->scheduled.size(), c.reminders.size()) << c.hoursLeft;
        for (std::size_t i = 0; i < c.reminders.size(); ++i) {
            const auto& got = bus->scheduled[i];
            EXPECT_EQ(got.Notification.Id, c.reminders[i].id) << c.hoursLeft;
            EXPECT_EQ(got.Delay.Ticks(), c.reminders[i].hours * kHourTicks) << c.hoursLeft;
            EXPECT_EQ(got.Notification.Body, c.reminders[i].body) << c.hoursLeft;
            EXPECT_EQ(got.Notification.TargetId, "Craft_22_5");
            EXPECT_EQ(got.Notification.Title, "");
            // The push time is in milliseconds, while the delay is in ticks: 6 hours are
            // 21,600,000 ms after now.
            EXPECT_EQ(got.Notification.PushTime, game::GameClock::NowStatic() + c.reminders[i].hours * 3'600'000);
        }
    }
}

TEST_F(QuestReminders, AStartDropsOnlyTheDueOnes) {
    const std::int64_t now = game::GameClock::NowStatic();
    game::NotificationState due;
    due.PushTime = now + 60'000;
    due.TargetId = "a";
    game::NotificationState ahead = due;
    ahead.PushTime = now + 7'200'000;
    Reminders().Register(due, 41);
    Reminders().Register(ahead, 42);
    // Id 41 is taken, so this later push time must be ignored. Were it to replace the first, both
    // reminders would still lie ahead at the restart.
    Reminders().Register(ahead, 41);
    EXPECT_EQ(Reminders().State().Notifications.at(41).PushTime, due.PushTime) << "a registered id is kept";
    // Ten minutes pass: the reminder set for one minute is due, and the one set for two hours has
    // 110 minutes left.
    Advance(600'000);
    game::PrefsStore::Save();
    Reboot();

    // The one still to come is set again on the device and kept under the number it gave.
    const auto& kept = Reminders().State().Notifications;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->second.PushTime, ahead.PushTime);
    // The stored id must agree with the key it is filed under, since the device may give a new
    // number when the reminder is set again.
    EXPECT_EQ(kept.begin()->second.Id, kept.begin()->first);
}

TEST_F(QuestReminders, AStartedStatusCancelsNothing) {
    game::NotificationState reminder;
    reminder.PushTime = game::GameClock::NowStatic() + 3'600'000;
    reminder.TargetId = "TakeItem_40_1";
    Reminders().Register(reminder, 50);
    // Two reminders share one target, so a finished quest has to cancel both, found by the target
    // and not by a single id.
    Reminders().Register(reminder, 51);
    struct Case {
        game::QuestType kind;
        game::QuestEventStatus status;
        std::vector<std::int32_t> cancelled;
    };
    // Both the kind and the status must fit before anything is cancelled. The row that cancels
    // comes last, so the rows before it run with both reminders still registered.
    const Case cases[] = {
        {game::QuestType::Raiders, game::QuestEventStatus::Started, {}},
        {game::QuestType::MainPlot, game::QuestEventStatus::Completed, {}},
        {game::QuestType::Raiders, game::QuestEventStatus::Completed, {50, 51}},
    };
    for (const Case& c : cases) {
        bus->cancelled.clear();
        Publish(game::QuestStatusEvent(std::string("TakeItem_40_1"), c.kind, c.status));
        EXPECT_EQ(bus->cancelled, c.cancelled) << static_cast<int>(c.kind) << " " << static_cast<int>(c.status);
    }
    bus->cancelled.clear();
    Publish(game::QuestWithTimerCompleted("TakeItem_40_1"));
    EXPECT_EQ(bus->cancelled.size(), Reminders().State().Notifications.count(50) + Reminders().State().Notifications.count(51));
}

} // namespace
