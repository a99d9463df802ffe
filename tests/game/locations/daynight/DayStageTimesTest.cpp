// The rules that turn a time of day into a stage, light levels and an
// ambient colour, at the default stage starts (0.2, 0.25, 0.7, 0.75).
#include <gtest/gtest.h>

#include "game/locations/daynight/DayStageTimes.h"

namespace {

using game::DayStage;
using game::DayStageTimes;

// The previous stage only matters in the gap before dawn: at 0.18 a night stays night and a day
// stays day. At the other times the result follows from the time alone, as at 0.1, where even a
// previous dawn gives night.
TEST(DayStageTimes, StageAtEachTimeOfTheDay) {
    const DayStageTimes times;
    struct Case {
        float t;
        DayStage previous;
        DayStage expected;
    };
    for (const Case& c : {Case{0.21f, DayStage::Night, DayStage::Dawn}, Case{0.5f, DayStage::Dawn, DayStage::Day},
                          Case{0.72f, DayStage::Day, DayStage::Dusk}, Case{0.8f, DayStage::Dusk, DayStage::Night},
                          Case{0.1f, DayStage::Dawn, DayStage::Night},
                          // Between the end of the night and dawn the stage stays.
                          Case{0.18f, DayStage::Night, DayStage::Night}, Case{0.18f, DayStage::Day, DayStage::Day}})
        EXPECT_EQ(times.StageAt(c.t, c.previous), c.expected) << "t = " << c.t;
}

TEST(DayStageTimes, TheNightLightPeaksMidwayThroughTheNightAndIsDarkAtItsEnds) {
    const DayStageTimes times;
    // The night runs over the end of the day, so its end is moved on by 1 before taking the
    // middle. For a night from 0.75 to 0.17 that is (0.75 + 0.17 + 1) / 2 = 0.96; without the 1 it
    // would be 0.46, in the middle of the day.
    const float midnight = (times.nightStart + times.nightEnd + 1) / 2;  // 0.99
    EXPECT_NEAR(times.LevelsAt(midnight, DayStage::Night, {}).nightFactor, 1.0f, 1e-5f);
    EXPECT_NEAR(times.LevelsAt(times.nightStart, DayStage::Night, {}).nightFactor, 0.0f, 1e-5f);
    EXPECT_NEAR(times.LevelsAt(times.nightEnd, DayStage::Night, {}).nightFactor, 0.0f, 1e-5f);
    // 0.1 lies after the day has wrapped around but before the night ends, so the light must be
    // fading there and neither full nor out.
    EXPECT_LT(times.LevelsAt(0.1f, DayStage::Night, {}).nightFactor, 1.0f);
    EXPECT_GT(times.LevelsAt(0.1f, DayStage::Night, {}).nightFactor, 0.0f);
}

// Both fades are linear and the two factors add up to 1. Dawn runs from 0.2 to 0.25, so 0.225 is
// halfway and gives 0.5 to each; dusk does the same in reverse from 0.7 to 0.75.
TEST(DayStageTimes, DawnAndDuskFadeTheSunAgainstTheNightLight) {
    const DayStageTimes times;
    struct Case {
        float t;
        DayStage stage;
        float sun;
    };
    for (const Case& c : {Case{0.2f, DayStage::Dawn, 0}, Case{0.225f, DayStage::Dawn, 0.5f},
                          Case{0.25f, DayStage::Dawn, 1}, Case{0.7f, DayStage::Dusk, 1},
                          Case{0.725f, DayStage::Dusk, 0.5f}, Case{0.75f, DayStage::Dusk, 0}}) {
        const DayStageTimes::Levels levels = times.LevelsAt(c.t, c.stage, {});
        EXPECT_NEAR(levels.sunFactor, c.sun, 1e-4f) << c.t;
        EXPECT_NEAR(levels.nightFactor, 1 - c.sun, 1e-4f) << c.t;
    }
    // The day keeps the levels it had.
    const DayStageTimes::Levels kept = times.LevelsAt(0.5f, DayStage::Day, {0.3f, 0.7f});
    EXPECT_FLOAT_EQ(kept.sunFactor, 0.3f);
    EXPECT_FLOAT_EQ(kept.nightFactor, 0.7f);
}

TEST(DayStageTimes, AmbientColourBlendsThroughTheFourColours) {
    const DayStageTimes times;
    const DayStageTimes::Ambient colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
    struct Case {
        float t;
        DayStage stage;
        platform::Color expected;
    };
    // Neighbouring stages agree where they meet, so the colour does not jump: 0.25 gives the same
    // colour as the end of dawn and as the start of day. The day's last colour is already reached
    // at 0.625 and is still the one dusk starts from at 0.7.
    for (const Case& c : {Case{0.2f, DayStage::Dawn, colours.night}, Case{0.25f, DayStage::Dawn, colours.dayBegin},
                          Case{0.25f, DayStage::Day, colours.dayBegin}, Case{0.625f, DayStage::Day, colours.dayEnd},
                          Case{0.7f, DayStage::Dusk, colours.dayEnd},
                          // p = 0.5 exactly: the middle-of-dusk colour.
                          Case{0.725f, DayStage::Dusk, colours.duskMiddle}, Case{0.75f, DayStage::Dusk, colours.night},
                          Case{0.9f, DayStage::Night, colours.night}}) {
        const platform::Color got = times.AmbientAt(c.t, c.stage, colours);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.t;
    }
}

TEST(DayStageTimes, StartsOutOfDayOrderAreFound) {
    using game::TimeOfDayRecord;
    struct Case {
        TimeOfDayRecord dawn, day, dusk, night;
        bool ordered;
    };
    // Each failing row moves a single start past its neighbour: dawn at 7:00 after day at 6:00,
    // day at 17:00 after dusk at 16:48, and night at 16:00 before that dusk.
    for (const Case& c : {Case{{4, 48}, {6, 0}, {16, 48}, {18, 0}, true}, Case{{7, 0}, {6, 0}, {16, 48}, {18, 0}, false},
                          Case{{4, 48}, {17, 0}, {16, 48}, {18, 0}, false},
                          Case{{4, 48}, {6, 0}, {16, 48}, {16, 0}, false}}) {
        const DayStageTimes times = DayStageTimes::From(c.dawn, c.day, c.dusk, c.night);
        EXPECT_EQ(times.Ordered(), c.ordered) << c.dawn.hours << " " << c.day.hours << " " << c.night.hours;
    }
    const DayStageTimes shipped = DayStageTimes::From({4, 48}, {6, 0}, {16, 48}, {18, 0});
    // A start is its share of 24 hours: 4:48 is 4.8 hours, and 4.8 / 24 = 0.2.
    EXPECT_FLOAT_EQ(shipped.dawnStart, 0.2f);
    // The night's end is not one of the four arguments. At 0.17 it leaves a gap of 0.03 before
    // dawn, the one in which the stage stays as it was.
    EXPECT_FLOAT_EQ(shipped.nightEnd, 0.17f);
}

}  // namespace
