// The countdown label over the shipped unit letters (d, h, m, s): what it reads
// right after Set and after each real second on the manual clock, its day
// format kept below a day, Progressive switching across its limits, zero and
// negative values, Set twice, an inactive label, and a format value no table
// knows coming from a scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/TimerText.h"
#include "tests/platform/engine/TestWorld.h"

namespace hudtest {
namespace {

using game::hud::TimerFormat;
using game::hud::TimerText;
using platform::TimeSpan;

// One real second of frames, with one to spare for the float sum of 1/30 s steps.
constexpr int kSecond = 31;

TimeSpan Span(int days, int hours, int minutes, int seconds) { return TimeSpan(days, hours, minutes, seconds, 0); }

class TimerTextTest : public platform::testing::TestWorld {
protected:
    TimerText& MakeLabel(TimerFormat format, const std::string& name = "Timer") {
        platform::GameObject& go = platform::GameObject::Create(name);
        auto& text = go.AddComponent<platform::Text>();
        text.SetText("before");
        auto& timer = go.AddComponent<TimerText>();
        timer.Format = format;
        return timer;
    }
    static std::string Read(const TimerText& timer) { return timer.GetLabel()->GetText(); }
};

TEST_F(TimerTextTest, FormatsShowTheExamplesOfEachTable) {
    const struct {
        TimerFormat format;
        TimeSpan value;
        const char* text;
    } cases[] = {
        {TimerFormat::DayHour, Span(2, 5, 7, 0), "02d 05h"},
        {TimerFormat::DayHourMinute, Span(2, 5, 7, 0), "02d 05h 07m"},
        {TimerFormat::SimpleHourMinute, Span(2, 5, 7, 0), "53:07"},
        {TimerFormat::SimpleHourMinute, Span(1, 2, 3, 0), "26:03"},
        {TimerFormat::SimpleHourMinuteSeconds, Span(0, 1, 2, 3), "01:02:03"},
        {TimerFormat::HourMinute, Span(0, 23, 59, 0), "23h 59m"},
        {TimerFormat::MinuteSeconds, Span(0, 0, 4, 5), "04m 05s"},
        {TimerFormat::DayHour, Span(100, 0, 0, 0), "100d 00h"},
        {TimerFormat::Progressive, Span(0, 1, 0, 0), "01h 00m"},
        {TimerFormat::Progressive, Span(0, 0, 59, 59), "59m 59s"},
        {TimerFormat::Progressive, Span(1, 0, 0, 0), "01d 00h"},
        {TimerFormat::Progressive, Span(0, 0, 0, 0), "00m 00s"},
        {TimerFormat::Progressive, -Span(0, 0, 0, 1), ""},
        {TimerFormat::MinuteSeconds, -Span(0, 0, 0, 1), "00m -01s"},
        {TimerFormat::SimpleHourMinuteSeconds, -Span(0, 0, 0, 1), "-01:00:-01"},
        {static_cast<TimerFormat>(2), Span(0, 1, 0, 0), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerText::FormatDuration(c.format, c.value), c.text) << static_cast<int>(c.format);
}

// Read right after Set and after each further second, also with the game paused.
TEST_F(TimerTextTest, CountsDownOneRealSecondAStep) {
    const struct {
        TimerFormat format;
        TimeSpan value;
        std::vector<std::string> reads;
    } cases[] = {
        {TimerFormat::DayHour, Span(2, 5, 7, 0), {"02d 05h", "02d 05h"}},
        {TimerFormat::DayHourMinute, Span(2, 5, 7, 0), {"02d 05h 06m", "02d 05h 06m"}},
        {TimerFormat::SimpleHourMinute, Span(2, 5, 7, 0), {"53:06", "53:06"}},
        {TimerFormat::DayHour, Span(0, 23, 59, 0), {"23h 58m"}},
        // Started at a day: the day format stays below one.
        {TimerFormat::DayHour, Span(1, 0, 0, 0), {"00d 23h", "00d 23h"}},
        {TimerFormat::DayHour, Span(100, 0, 0, 1), {"100d 00h", "99d 23h"}},
        {TimerFormat::Progressive, Span(0, 1, 0, 1), {"01h 00m", "59m 59s", "59m 58s"}},
        {TimerFormat::Progressive, Span(1, 0, 0, 1), {"01d 00h", "23h 59m"}},
        {TimerFormat::MinuteSeconds, Span(0, 0, 0, 2), {"00m 01s", "00m 00s", "00m 00s"}},
        // Zero: one step to -1 s, one wait, then the routine ends.
        {TimerFormat::MinuteSeconds, TimeSpan::Zero(), {"00m -01s", "00m -01s"}},
        {TimerFormat::HourMinute, TimeSpan::Zero(), {"00h 00m", "00h 00m"}},
        {TimerFormat::DayHour, TimeSpan::Zero(), {"00h 00m"}},
        {TimerFormat::Progressive, TimeSpan::Zero(), {"", ""}},
        {TimerFormat::MinuteSeconds, -Span(0, 0, 0, 5), {"00m -06s", "00m -06s"}},
        {TimerFormat::Progressive, -Span(0, 0, 0, 5), {"", ""}},
    };
    for (float scale : {1.0f, 0.0f}) {
        platform::Time::SetTimeScale(scale);
        for (const auto& c : cases) {
            TimerText& timer = MakeLabel(c.format);
            timer.Set(c.value);
            for (std::size_t second = 0; second < c.reads.size(); ++second) {
                if (second > 0) Step(kSecond);
                EXPECT_EQ(Read(timer), c.reads[second])
                    << "format " << static_cast<int>(c.format) << ", second " << second << ", time scale " << scale;
            }
            platform::DestroyImmediate(timer.GetGameObject());
        }
    }
    platform::Time::SetTimeScale(1);
}

TEST_F(TimerTextTest, ASecondSetReplacesTheCountdownAndAnInactiveLabelOnlyShows) {
    TimerText& timer = MakeLabel(TimerFormat::MinuteSeconds);
    timer.Set(Span(0, 0, 0, 10));
    timer.Set(Span(0, 0, 1, 40));
    EXPECT_EQ(Read(timer), "01m 39s");
    Step(kSecond);
    EXPECT_EQ(Read(timer), "01m 38s") << "one routine counts, not two";

    TimerText& hidden = MakeLabel(TimerFormat::DayHourMinute, "Hidden");
    hidden.GetGameObject().SetActive(false);
    hidden.Set(Span(2, 5, 7, 0));
    EXPECT_EQ(Read(hidden), "02d 05h 07m") << "shown as set, not stepped";
    EXPECT_FALSE(hidden.Counting());
    hidden.GetGameObject().SetActive(true);
    Step(2 * kSecond);
    EXPECT_EQ(Read(hidden), "02d 05h 07m") << "nothing restarts it when shown";
}

TEST_F(TimerTextTest, ALabelDestroyedWhileCountingStopsItsCountdown) {
    TimerText& timer = MakeLabel(TimerFormat::MinuteSeconds);
    timer.Set(Span(0, 0, 5, 0));
    ASSERT_TRUE(timer.Counting());
    platform::Destroy(timer.GetGameObject());
    Step(3 * kSecond);  // the routine died with its owner: nothing writes to a dead label
    SUCCEED();
}

// A scene that stores the missing value 2: Set is refused with an error naming
// the label's object and the value, and the label keeps its text.
TEST_F(TimerTextTest, AnUnknownFormatFromASceneIsRefusedAndTheLabelKeepsItsText) {
    game::hud::RegisterHudComponents();
    platform::SceneManager::RegisterFile("Timers", -1, DataPath("hud/UnknownTimerFormat.json"));
    platform::SceneManager::LoadScene("Timers");
    Step(2);
    auto* timer = platform::FindObjectOfType<TimerText>();
    ASSERT_NE(timer, nullptr);
    ASSERT_EQ(static_cast<int>(timer->Format), 2);
    ExpectError("RestTimer: no format available for the value 2");
    EXPECT_NO_THROW(timer->Set(Span(0, 1, 0, 0)));
    EXPECT_TRUE(log.Contains("RestTimer: no format available for the value 2"));
    EXPECT_EQ(Read(*timer), "12:00") << "the label keeps its text";
    EXPECT_FALSE(timer->Counting());
}

}  // namespace
}  // namespace hudtest
