// The in-game time of day and the real-time helpers: day length by scene, the
// wrap at midnight, the clock's hours and minutes, and dates stored as text.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

class TimeOfDayTest : public PrefsWorld {
protected:
    game::GameManagerTimeController& time =
        platform::GameObject::Create("Time").AddComponent<game::GameManagerTimeController>();
};

// 0.41 of a day is 9.84 hours, and the remaining 0.84 hour is 50.4 minutes, which the clock cuts
// to 50.
TEST_F(TimeOfDayTest, FreshGameStartsAtTenToTen) {
    time.Load();
    EXPECT_FLOAT_EQ(time.CurrentTimeOfDay(), 0.41f);
    EXPECT_EQ(time.Clock().Hours, 9);
    EXPECT_EQ(time.Clock().Minutes, 50);
}

TEST_F(TimeOfDayTest, GameTimeAdvancesTheDayByScene) {
    struct Case {
        const char* scene;
        float start;
        float seconds;
        float expected;
    };
    // 720 seconds move HomeLocation by 0.5, so its day lasts 1440 seconds; Locations runs at half
    // that rate and MainMenu stands still. Passing midnight drops the excess: 0.99 + 0.25 gives 0,
    // not 0.24.
    const Case cases[] = {
        {"HomeLocation", 0.1f, 720, 0.6f},  {"Locations", 0.1f, 720, 0.35f}, {"MainMenu", 0.1f, 720, 0.1f},
        {"HomeLocation", 0.9995f, 1, 0.0f}, {"CKS", 0.5f, 0, 0.5f},          {"Locations", 0.99f, 720, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.start));
        time.SetCurrentTimeOfDay(c.start);
        time.Advance(c.seconds, c.scene);
        EXPECT_FLOAT_EQ(time.CurrentTimeOfDay(), c.expected);
    }
}

TEST_F(TimeOfDayTest, FramesAdvanceTheDayWhileGameTimeRuns) {
    time.SetCurrentTimeOfDay(0.25f);
    Step(30);  // one second of frames in the test scene
    const float afterRunning = time.CurrentTimeOfDay();
    // The frames add up in small float steps, so a tolerance is needed; 1e-5 is still far below
    // the expected advance of about 0.00069.
    EXPECT_NEAR(afterRunning, 0.25f + 1.0f / 1440.0f, 1e-5f);
    platform::Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(time.CurrentTimeOfDay(), afterRunning);
}

TEST_F(TimeOfDayTest, StoredTimeIsReadClampedAndOutOfRangeValuesClampTheClock) {
    struct Case {
        float stored;
        float timeOfDay;
        int hours;
        int minutes;
    };
    // The upper limit is 1.0 itself, so a stored 1.7 reads as 24:00 and does not wrap to 0:00.
    const Case cases[] = {{0.5f, 0.5f, 12, 0}, {1.7f, 1.0f, 24, 0}, {-0.2f, 0.0f, 0, 0}, {0.75f, 0.75f, 18, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        game::GameManagerTimeController::SetLocalTime(c.stored);
        time.Load();
        EXPECT_FLOAT_EQ(time.CurrentTimeOfDay(), c.timeOfDay);
        EXPECT_EQ(time.Clock().Hours, c.hours);
        EXPECT_EQ(time.Clock().Minutes, c.minutes);
    }
}

TEST_F(TimeOfDayTest, DatesStoredAsBinaryText) {
    const platform::DateTime fallback(2020, 5, 1, 0, 0, 0, platform::DateTimeKind::Utc);
    const platform::DateTime date(2026, 12, 30, 8, 15, 0, platform::DateTimeKind::Utc);
    game::GameManagerTimeController::SaveDate("When", date);
    EXPECT_EQ(game::PrefsStore::GetString("When"), std::to_string(date.ToBinary()));
    EXPECT_EQ(game::GameManagerTimeController::LoadDate("When", fallback), date);
    // The fallback serves text that cannot be read; a missing key gives the date of binary 0
    // instead.
    EXPECT_EQ(game::GameManagerTimeController::LoadDate("Missing", fallback), platform::DateTime::FromBinary(0));
    // A leading number is not enough, so 12x fails as a whole, and a stored empty text counts as
    // unreadable although a missing key does not.
    for (const char* bad : {"abc", "12x", ""}) {
        SCOPED_TRACE(bad);
        game::PrefsStore::SetString("Bad", bad);
        ExpectError("Stored date under \"Bad\" is not a number");
        const std::size_t errors = log.Errors().size();
        EXPECT_EQ(game::GameManagerTimeController::LoadDate("Bad", fallback), fallback);
        EXPECT_EQ(log.Errors().size(), errors + 1);
    }
}

TEST_F(TimeOfDayTest, SecondsSinceTheEpochSaturateAndReadMinimumWithoutTimeService) {
    using T = game::GameManagerTimeController;
    EXPECT_EQ(T::CurrentDateSeconds(), INT_MIN);
    EXPECT_FALSE(T::HasTrustedTime());
    EXPECT_EQ(T::CurrentDateTime(), platform::DateTime::MinValue());
    EXPECT_EQ(T::SecondsSinceEpoch(platform::DateTime::UnixEpoch()), 0);
    EXPECT_EQ(T::SecondsSinceEpoch(platform::DateTime(2026, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc)), 1'767'225'600);
    // 2100 lies about 4.1 billion seconds after 1970 and 1900 about 2.2 billion before it, both
    // beyond a 32-bit int, so the result stops at the int limits.
    EXPECT_EQ(T::SecondsSinceEpoch(platform::DateTime(2100, 1, 1)), INT_MAX);
    EXPECT_EQ(T::SecondsSinceEpoch(platform::DateTime(1900, 1, 1)), INT_MIN);
}

} // namespace
} // namespace gametest
