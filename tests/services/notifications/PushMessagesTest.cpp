// Push texts from the messaging bridge, their batches, and the night that
// local pushes avoid.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/runtime/DeviceClock.h"
#include "services/notifications/LocalPushCreator.h"
#include "services/notifications/PushMessageLoader.h"
#include "services/notifications/PushQuietHours.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// Items are key=value pairs between commas, trimmed on both sides and split at the first equals
// sign, so "link=a=b" gives "a=b". Title and body get their own fields, the bridge's own keys are
// dropped, and an item without an equals sign or without a key is skipped.
TEST(PushMessages, TextsAreParsedWithoutEverThrowing) {
    struct Case {
        const char* name;
        const char* text;
        const char* title;
        const char* message;
        std::map<std::string, std::string> data;
    };
    const Case cases[] = {
        {"title and body only", "push.notification.title=Raid, push.notification.body=Zombies at the gate", "Raid",
         "Zombies at the gate", {}},
        {"data beside the bridge's own fields", "from=1234,reward = 50 , collapse_key=x,sender_id=9,zone=north", "",
         "", {{"reward", "50"}, {"zone", "north"}}},
        {"a repeated key keeps the last", "reward=1,reward=2", "", "", {{"reward", "2"}}},
        {"malformed items are skipped", "reward,=5,,zone=north,=", "", "", {{"zone", "north"}}},
        {"empty", "", "", "", {}},
        {"a value with another equals sign", "link=a=b", "", "", {{"link", "a=b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PushMessage m;
        ASSERT_NO_THROW(m = RemotePushMessageLoader::Parse(c.text));
        EXPECT_EQ(m.Title, c.title);
        EXPECT_EQ(m.Message, c.message);
        EXPECT_EQ(m.ReceivedData, c.data);
        EXPECT_EQ(m.MessageId, "");
    }
}

// Messages collect until an empty text hands them over together, in order of arrival. The second
// empty text finds nothing pending and must not call the callback with an empty batch.
TEST(PushMessages, AnEmptyTextDeliversThePendingBatchOnce) {
    std::vector<std::vector<PushMessage>> batches;
    RemotePushMessageLoader loader([&](const std::vector<PushMessage>& batch) { batches.push_back(batch); });
    loader.OnMessage("push.notification.title=One");
    loader.OnMessage("push.notification.title=Two");
    loader.OnMessage("");
    loader.OnMessage("");
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 2u);
    EXPECT_EQ(batches[0][1].Title, "Two");

    RemotePushMessageLoader silent(nullptr);
    silent.OnMessage("a=b");
    silent.OnMessage("");
    EXPECT_TRUE(silent.Pending().empty()) << "without a callback the batch is dropped";
    // 86,400,000 milliseconds are exactly one day, which leads to 2 January 1970.
    EXPECT_EQ(RemotePushMessageLoader::TimestampToDate(86'400'000.0), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
}

// Quiet hours on a device three hours ahead of UTC.
TEST(PushMessages, TheNightMovesToTen) {
    // The zone must be set before the table is built, because local() converts with it: 23:30 on
    // the 1st becomes 20:30 UTC, and the expected 10:00 on the 2nd becomes 07:00 UTC.
    platform::ScopedDeviceClock zone(TimeSpan(3, 0, 0));
    auto local = [](int day, int hour, int minute) {
        return DateTime(2027, 3, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime();
    };
    struct Case {
        const char* name;
        DateTime fire, expected;
    };
    // Both ends of the night are open: exactly 23:00 and exactly 10:00 stay, and only times
    // between them move.
    const Case cases[] = {
        {"23:00 stays", local(1, 23, 0), local(1, 23, 0)},
        {"23:30 to ten tomorrow", local(1, 23, 30), local(2, 10, 0)},
        {"07:00 to ten today", local(2, 7, 0), local(2, 10, 0)},
        {"10:00 stays", local(2, 10, 0), local(2, 10, 0)},
        {"midnight to ten", local(2, 0, 0), local(2, 10, 0)},
        {"afternoon stays", local(2, 15, 0), local(2, 15, 0)},
    };
    for (const Case& c : cases) {
        const DateTime adjusted = PushQuietHours::Adjust(c.fire);
        EXPECT_EQ(adjusted.Kind(), DateTimeKind::Utc) << c.name;
        EXPECT_EQ(adjusted.Ticks(), c.expected.Ticks()) << c.name << ": " << adjusted.ToLocalTime().ToString("o");
    }
}

// Tries whole seconds over seven days. The longest move starts at 23:00:01 and ends at 10:00,
// which is 10:59:59 and so under eleven hours.
TEST(PushMessages, AnAdjustedTimeIsNeverInTheNightNeverEarlierAndUnderElevenHoursLater) {
    // Hours and minutes both carry the minus sign to give five and a half hours behind UTC; -5
    // with +30 would give four and a half.
    platform::ScopedDeviceClock zone(TimeSpan(-5, -30, 0));
    std::mt19937 random(1357);
    const DateTime base(2027, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    for (int i = 0; i < 5000; ++i) {
        const DateTime fire = base + TimeSpan(static_cast<std::int64_t>(random() % (7ull * 86400)) *
                                              TimeSpan::TicksPerSecond);
        const DateTime adjusted = PushQuietHours::Adjust(fire);
        const TimeSpan t = adjusted.ToLocalTime().TimeOfDay();
        ASSERT_FALSE(t > TimeSpan(23, 0, 0) || t < TimeSpan(10, 0, 0)) << fire.ToString("o");
        ASSERT_GE(adjusted, fire);
        ASSERT_LT(adjusted - fire, TimeSpan(11, 0, 0));
    }
}

// A fire time equal to the present already counts as past: no push is made and no delay is
// recorded. The dummy makes nothing even for a time a day ahead.
TEST(PushMessages, APushInThePastMakesNothing) {
    platform::ScopedDeviceClock clock(TimeSpan::Zero(), DateTime(2027, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    LocalPushCreator creator("reminders");
    EXPECT_EQ(creator.CreatePush("t", "m", DateTime(2027, 3, 1, 12, 0, 0, DateTimeKind::Utc)), std::nullopt);
    EXPECT_EQ(creator.LastDelay(), std::nullopt);
    DummyPushCreator dummy;
    EXPECT_EQ(dummy.CreatePush("t", "m", DateTime(2027, 3, 2, 12, 0, 0, DateTimeKind::Utc)), std::nullopt);
}

}  // namespace
}  // namespace services::testing
